#!/usr/bin/env bash
# A real peer for the GEDCOM export: each file is read into an empty Gramps
# family tree and written out again by Gramps; the script prints what Gramps
# reported on reading it, and the people, families, events (per tag) and
# notes on both sides. Run by hand, not in CI; needs Gramps 5.1 (apt-get install gramps)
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

# Records, events and notes of a GEDCOM file, one "tag count" a line. A note
# is counted with the person or family it stands in (inline, or a reference
# to a note record); the notes in which Gramps keeps the lines it did not
# import are counted apart.
tel() {
  python3 - "$1" <<'PY'
import collections, sys
events = {"BIRT", "CHR", "BAPM", "DEAT", "BURI", "CREM", "MARR", "MARC", "MARS", "MARB", "ORDI", "DIVF", "DIV",
          "ENGA", "OCCU", "RELI", "EVEN", "RESI"}
tel = collections.Counter()
with open(sys.argv[1], "rb") as f:
    regels = [r.split(" ", 2) for r in f.read().decode("latin-1").splitlines()]
nietGeimporteerd = {d[1] for d in regels
                    if len(d) == 3 and d[0] == "0" and d[2].startswith("NOTE Records not imported")}
record = None
for delen in regels:
    if len(delen) >= 3 and delen[0] == "0":
        record = delen[2] if delen[2] in ("INDI", "FAM") else None
        if record:
            tel[record] += 1
    elif len(delen) >= 2 and delen[0] == "1" and delen[1] in events:
        tel[delen[1]] += 1
    if record and delen[0] != "0" and len(delen) >= 2 and delen[1] == "NOTE":
        waarde = delen[2] if len(delen) == 3 else ""
        tel["niet geimporteerd" if waarde in nietGeimporteerd else "notes " + record] += 1
print("people %d, families %d, events %d" % (tel["INDI"], tel["FAM"], sum(v for k, v in tel.items() if k in events)))
print("  " + " ".join("%s %d" % (k, tel[k]) for k in sorted(k for k in tel if k in events)))
print("notes: of people %d, of families %d; Gramps's notes of lines it did not import %d" %
      (tel["notes INDI"], tel["notes FAM"], tel["niet geimporteerd"]))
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
