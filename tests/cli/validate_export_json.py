#!/usr/bin/env python3
"""Exports every bundled example as JSON with `veska export`, and projects
whose runs end with an error (a design load no length carries, a
load-settlement iteration that does not converge), and validates each
document against the export's JSON Schema. Each document carries the status
of its run: the export's exit status, also when a second export reuses the
results.

usage: validate_export_json.py VESKA SCHEMA EXAMPLES_FOLDER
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


def failing_projects(examples, folder):
    """Projects whose runs end with status 2 and 5, written into `folder`."""
    heavy = (examples / "si_design_load.vkd").read_text().replace(
        "\n3 3 1500 2.5 3", "\n3 3 150000 2.5 3")
    (folder / "heavy.vkd").write_text(heavy)
    regression = examples.parent / "fuzz" / "regressions" / \
        "rock_socket_below_soil_without_unit_weight.vkd"
    # Its blow counts are reals, which the run reads and so must the export.
    shutil.copyfile(regression, folder / "unconverged.vkd")
    return {"heavy.vkd": 2, "unconverged.vkd": 5}


def main():
    veska, schema_path, examples = sys.argv[1:4]
    examples = pathlib.Path(examples)
    schema = json.loads(pathlib.Path(schema_path).read_text())
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    projects = sorted(examples.glob("*.vkd"))
    if not projects:
        sys.exit("no examples in " + str(examples))
    with tempfile.TemporaryDirectory() as name:
        folder = pathlib.Path(name)
        expected = {}
        for project in projects:
            # The export runs the project: its results go into the copy's folder.
            shutil.copyfile(project, folder / project.name)
            expected[project.name] = 0
        expected.update(failing_projects(examples, folder))
        for project, status in sorted(expected.items()):
            copy = folder / project
            output = copy.with_suffix(".json")
            # The first export runs the project, the second reuses its results.
            for turn in ("first", "second"):
                done = subprocess.run([veska, "export", str(copy), "--json", "-o", str(output)],
                                      stderr=subprocess.DEVNULL)
                document = json.loads(output.read_text())
                validator.validate(document)
                code = document["runStatus"]["code"]
                if code != status or done.returncode != status:
                    sys.exit("%s, %s export: status %d, exit status %d, expected %d"
                             % (project, turn, code, done.returncode, status))
            if status == 0 and (not document["diameters"] or not document["diameters"][0]["rows"]):
                sys.exit(project + ": no result rows exported")
            print(project + ": valid, status %d" % status)


if __name__ == "__main__":
    main()
