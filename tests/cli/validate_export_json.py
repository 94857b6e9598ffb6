#!/usr/bin/env python3
"""Exports every bundled example as JSON with `veska export` and validates
each document against the export's JSON Schema.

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


def main():
    veska, schema_path, examples = sys.argv[1:4]
    schema = json.loads(pathlib.Path(schema_path).read_text())
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    projects = sorted(pathlib.Path(examples).glob("*.vkd"))
    if not projects:
        sys.exit("no examples in " + examples)
    with tempfile.TemporaryDirectory() as folder:
        for project in projects:
            # The export runs the project: its results go into the copy's folder.
            copy = pathlib.Path(folder) / project.name
            shutil.copyfile(project, copy)
            output = copy.with_suffix(".json")
            subprocess.run([veska, "export", str(copy), "--json", "-o", str(output)], check=True)
            document = json.loads(output.read_text())
            validator.validate(document)
            if not document["diameters"] or not document["diameters"][0]["rows"]:
                sys.exit(project.name + ": no result rows exported")
            print(project.name + ": valid")


if __name__ == "__main__":
    main()
