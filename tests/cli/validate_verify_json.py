#!/usr/bin/env python3
"""Runs `veska verify --json` over the verification cases and over a folder of
cases made to fail, validates both documents against the schema of the
command's JSON and checks the exit statuses and verdicts that go with them.

usage: validate_verify_json.py VESKA SCHEMA CASES_FOLDER
Exits 77 (a skipped test) when python3-jsonschema is not installed.
"""
import json
import pathlib
import shutil
import subprocess
import sys
import tempfile

try:
    import jsonschema
except ImportError:
    print("python3-jsonschema is not installed", file=sys.stderr)
    sys.exit(77)

# One case whose published value is wrong, one that does not follow the
# layout, one whose project cannot be run.
FAILING = {
    "wrong-value.case": """title: clay side with a wrong published value
source: made up for the test
kind: closed form
project: clay.vkd
quantity: side
what: ultimate side resistance
read: QS at 40.0
published: 130 tons
tolerance: 0.2%
quantity: base
what: ultimate base resistance
read: QB at 40.0
published: 47.72 tons
tolerance: 0.2%
""",
    "bad-layout.case": """title: no reading
source: made up for the test
kind: closed form
project: clay.vkd
quantity: side
published: 130 tons
tolerance: 0.2%
""",
    "bad-project.case": """title: a project that is no project
source: made up for the test
kind: closed form
project: broken.vkd
quantity: side
read: QS at 40.0
published: 1 tons
tolerance: 1%
""",
}


def verify(veska, cases, validator):
    done = subprocess.run([veska, "verify", "--json", "--cases", str(cases)],
                          capture_output=True, text=True)
    document = json.loads(done.stdout)
    validator.validate(document)
    return done.returncode, document


def main():
    veska, schema_path, cases = sys.argv[1:4]
    schema = json.loads(pathlib.Path(schema_path).read_text())
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)

    status, document = verify(veska, cases, validator)
    if status != 0 or not document["passed"] or document["summary"]["fails"] != 0:
        sys.exit("the verification cases do not all pass: status %d" % status)
    print("%d cases, %d quantities: valid, none fails"
          % (document["summary"]["cases"], document["summary"]["quantities"]))

    with tempfile.TemporaryDirectory() as folder:
        folder = pathlib.Path(folder)
        shutil.copyfile(pathlib.Path(cases) / "cf-clay-en.vkd", folder / "clay.vkd")
        (folder / "broken.vkd").write_text("Title\n1\n2 1 1 1 1 2\n")
        for name, text in FAILING.items():
            (folder / name).write_text(text)
        status, document = verify(veska, folder, validator)
        verdicts = {(c["case"], q["quantity"]): q["verdict"]
                    for c in document["cases"] for q in c["quantities"]}
        errors = {c["case"]: c.get("error", "") for c in document["cases"]}
        expected_verdicts = {("wrong-value", "side"): "FAILS", ("wrong-value", "base"): "agrees"}
        if status != 1 or document["passed"] or verdicts != expected_verdicts:
            sys.exit("failing cases: status %d, verdicts %s" % (status, verdicts))
        if "no reading" not in errors["bad-layout"] or "status 3" not in errors["bad-project"]:
            sys.exit("failing cases: errors %s" % errors)
        print("failing cases: valid, exit status 1")


if __name__ == "__main__":
    main()
