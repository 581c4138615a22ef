#!/usr/bin/env bash
# Run by CTest with the tests' environment: the home folder is the test's own, empty one, and
# the two tools cannot reach a host other than 127.0.0.1 (they meet the closed proxy port).
set -uo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }

case "$HOME" in
*/test-homes/hermetic.environment) ;;
*) fail "HOME is $HOME, not the test's own folder" ;;
esac
[ -z "$(ls -A "$HOME")" ] || fail "the test's home folder is not empty: $(ls -A "$HOME")"

out=$(timeout 120 yt-dlp --ignore-config -s https://example.com/video.mp4 2>&1)
grep -q 'Connection refused' <<<"$out" || fail "yt-dlp reached beyond the closed proxy: $out"

out=$(timeout 60 ffmpeg -hide_banner -nostdin -i https://example.com/video.mp4 2>&1)
grep -q '127.0.0.1:9 failed: Connection refused' <<<"$out" || fail "ffmpeg reached beyond the closed proxy: $out"
echo "hermetic: own HOME $HOME, outside requests refused by the closed proxy"
