#!/usr/bin/env bash
# The converter's command line against GNU units for the same conversion, whole
# processes taking turns, and the check of the standard files. Prints the medians of
# ten repetitions and their ratio (the goal: at most 2).
# Usage: bench/convert_command_line_vs_units.sh [BUILD_DIR]   (default: build)
set -euo pipefail
build=${1:-$(dirname "$0")/../build}
command -v units >/dev/null || { echo "GNU units is not installed (Debian package units)" >&2; exit 1; }
json=$(mktemp)
trap 'rm -f "$json"' EXIT
"$build/bench/convert_command_line_bench" --benchmark_repetitions=10 --benchmark_report_aggregates_only=true \
  --benchmark_enable_random_interleaving=true --benchmark_out="$json" --benchmark_out_format=json >/dev/null 2>&1
python3 - "$json" <<'PY'
import json, sys
runs = json.load(open(sys.argv[1]))["benchmarks"]
failed = [r["run_name"] + ": " + r["error_message"] for r in runs if r.get("error_occurred")]
if failed:
    sys.exit("\n".join(failed))
median = {r["run_name"].split("/")[0]: r["real_time"] for r in runs if r.get("aggregate_name") == "median"}
for name, ms in sorted(median.items()):
    print(f"{name:28} {ms:8.2f} ms (median)")
ratio = median["BM_CommandLineConversion"] / median["BM_GnuUnitsConversion"]
print(f"command line / GNU units: {ratio:.2f} (goal: at most 2)")
PY
