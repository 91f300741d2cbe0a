/* The right-recursive JSON grammar of the side-by-side engine benchmark
   (bench/compare.sh), the same rules as the engine's. With BUILD_TREE every
   reduction makes one malloc'd node; without it the actions build nothing. */
%{
#include <stdio.h>
#include "jsontree.h"
#define YYMAXDEPTH 100000000
int yylex(void);
extern FILE* yyin;
static void yyerror(const char* message) { fprintf(stderr, "%s\n", message); }
static void* root;
#ifdef BUILD_TREE
#define TREE_BUILT 1
#else
#define TREE_BUILT 0
#endif
%}
%define api.value.type {void*}
%token T_STRING T_NUMBER T_TRUE T_FALSE T_NULL T_BAD
%start json
%%
json: value { root = $$ = NODE(0, 1, $1, 0, 0); } ;
value: object { $$ = NODE(1, 1, $1, 0, 0); }
     | array { $$ = NODE(2, 1, $1, 0, 0); }
     | T_STRING { $$ = NODE(3, 1, $1, 0, 0); }
     | T_NUMBER { $$ = NODE(4, 1, $1, 0, 0); }
     | T_TRUE { $$ = NODE(5, 1, $1, 0, 0); }
     | T_FALSE { $$ = NODE(6, 1, $1, 0, 0); }
     | T_NULL { $$ = NODE(7, 1, $1, 0, 0); } ;
object: '{' members '}' { $$ = NODE(8, 3, $1, $2, $3); }
      | '{' '}' { $$ = NODE(9, 2, $1, $2, 0); } ;
members: member ',' members { $$ = NODE(10, 3, $1, $2, $3); }
       | member { $$ = NODE(11, 1, $1, 0, 0); } ;
member: T_STRING ':' value { $$ = NODE(12, 3, $1, $2, $3); } ;
array: '[' elements ']' { $$ = NODE(13, 3, $1, $2, $3); }
     | '[' ']' { $$ = NODE(14, 2, $1, $2, 0); } ;
elements: value ',' elements { $$ = NODE(15, 3, $1, $2, $3); }
        | value { $$ = NODE(16, 1, $1, 0, 0); } ;
%%
int main(int argc, char** argv) {
  if (argc != 2 || !(yyin = fopen(argv[1], "rb"))) return 2;
  int result = yyparse();
  printf("%s\n", result == 0 && (root || !TREE_BUILT) ? "accepted" : "rejected");
  return result == 0 ? 0 : 1;
}
