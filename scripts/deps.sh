# Sourced by run.sh and test.sh: installs the Debian packages the build needs,
# and only those that are missing, so a second run costs a dpkg query.
# Beside the build: bison (the YACC export and import tests compare with it),
# xmllint (the XML export test), python3 (checks of exported pages) and
# pdftotext (the printing test).
VORN_PACKAGES=(cmake g++ make qt6-base-dev libgl-dev xvfb fonts-dejavu-core
               libgtest-dev libgmock-dev libbenchmark-dev
               bison libxml2-utils python3 poppler-utils)

vorn_ensure_packages() {
  local missing=() pkg
  for pkg in "${VORN_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo="sudo"
    else
      echo "These packages are missing and sudo is not available: ${missing[*]}" >&2
      return 1
    fi
  fi
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

vorn_jobs() {
  nproc 2>/dev/null || echo 2
}
