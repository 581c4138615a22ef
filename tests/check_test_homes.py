#!/usr/bin/env python3
"""Fails when a test of the build runs without a home folder of its own.

Arguments: the ctest program, the build folder and the folder of the tests' homes. The tests
come from `ctest --show-only=json-v1`; each must set HOME to <homes>/<its name> (the setup test
that makes those folders excepted).
"""
import json
import subprocess
import sys

ctest, build, homes = sys.argv[1:4]
listing = subprocess.run([ctest, "--show-only=json-v1"], cwd=build, check=True,
                         capture_output=True, text=True).stdout
tests = json.loads(listing)["tests"]
strays = []
for test in tests:
    name = test["name"]
    if name == "hermetic.fresh_homes":
        continue
    properties = {p["name"]: p["value"] for p in test.get("properties", [])}
    changes = properties.get("ENVIRONMENT_MODIFICATION", [])
    if f"HOME=set:{homes}/{name}" not in changes:
        strays.append(name)
if strays:
    sys.exit("tests without a home folder of their own: " + ", ".join(strays))
print(f"all {len(tests) - 1} tests have a home folder of their own")
