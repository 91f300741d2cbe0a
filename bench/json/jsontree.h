/* Tree nodes of the side-by-side engine benchmark: one malloc per token (the
   node with its text) and one per reduction (the node with its children).
   Without BUILD_TREE the actions build nothing. */
#ifndef JSONTREE_H
#define JSONTREE_H
#include <stdlib.h>
#include <string.h>

#ifdef BUILD_TREE
typedef struct Leaf { int kind; int length; char text[]; } Leaf;
typedef struct Node { int rule; int count; void* kids[]; } Node;

static inline void* MakeLeaf(int kind, const char* text, int length) {
  Leaf* t = (Leaf*)malloc(sizeof(Leaf) + (size_t)length + 1);
  t->kind = kind;
  t->length = length;
  memcpy(t->text, text, (size_t)length + 1);
  return t;
}
static inline void* MakeNode(int rule, int count, void* a, void* b, void* c) {
  Node* n = (Node*)malloc(sizeof(Node) + (size_t)count * sizeof(void*));
  void* kids[3] = {a, b, c};
  n->rule = rule;
  n->count = count;
  for (int i = 0; i < count; ++i) n->kids[i] = kids[i];
  return n;
}
#define TOKEN(kind, text, length) MakeLeaf(kind, text, length)
#define NODE(rule, count, a, b, c) MakeNode(rule, count, a, b, c)
#else
#define TOKEN(kind, text, length) ((void)(text), (void*)0)
#define NODE(rule, count, a, b, c) ((void*)0)
#endif
#endif
