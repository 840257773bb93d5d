#!/usr/bin/env bash
# A real peer for the GEDCOM export: each file is read into an empty Gramps
# family tree and written out again by Gramps; the script prints what Gramps
# reported on reading it, and the people, families and events (per tag) on
# both sides. Run by hand, not in CI; needs Gramps 5.1 (apt-get install gramps)
# and a build (cmake --build build --target gedcom_bench).
#
#   tools/gramps_peer/gramps_peer.sh              the fixture set's export (the
#                                                 tests' golden file) and a
#                                                 generated set of 3000 persons
#   tools/gramps_peer/gramps_peer.sh F.ged ...    the files given
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
werk=$(mktemp -d)
trap 'rm -rf "$werk"' EXIT
command -v gramps >/dev/null || { echo "gramps is not installed (apt-get install gramps)"; exit 2; }

if [ $# -eq 0 ]; then
  "$top/build/bench/gedcom_bench" --exporteer "$werk/gegenereerd.ged" 3000
  set -- "$top/tests/exchange/golden/gedcom.ged" "$werk/gegenereerd.ged"
fi

# Records and events of a GEDCOM file, one "tag count" a line.
tel() {
  python3 - "$1" <<'PY'
import collections, sys
events = {"BIRT", "CHR", "BAPM", "DEAT", "BURI", "CREM", "MARR", "MARC", "MARB", "ORDI", "DIVF", "DIV",
          "ENGA", "OCCU", "RELI", "EVEN", "RESI"}
tel = collections.Counter()
with open(sys.argv[1], "rb") as f:
    for regel in f.read().decode("latin-1").splitlines():
        delen = regel.split()
        if len(delen) >= 3 and delen[0] == "0" and delen[2] in ("INDI", "FAM"):
            tel[delen[2]] += 1
        elif len(delen) >= 2 and delen[0] == "1" and delen[1] in events:
            tel[delen[1]] += 1
print("people %d, families %d, events %d" % (tel["INDI"], tel["FAM"], sum(v for k, v in tel.items() if k in events)))
print("  " + " ".join("%s %d" % (k, tel[k]) for k in sorted(k for k in tel if k in events)))
PY
}

for ged in "$@"; do
  naam=$(basename "$ged" .ged)
  echo "== $ged"
  rm -rf "$werk/home"
  mkdir -p "$werk/home"
  if ! GRAMPSHOME="$werk/home" gramps -C "peer_$naam" -i "$ged" -e "$werk/$naam.gramps.ged" >"$werk/$naam.log" 2>&1; then
    echo "gramps failed:"; tail -20 "$werk/$naam.log"; continue
  fi
  echo "-- Gramps on reading it:"
  tr '\r' '\n' <"$werk/$naam.log" | sed -n '/GEDCOM import report/,/^Exporting/p' | grep -v '^Exporting' || true
  echo "-- this program's file:"
  tel "$ged"
  echo "-- as Gramps writes it again:"
  tel "$werk/$naam.gramps.ged"
done
