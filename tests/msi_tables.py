#!/usr/bin/env python3
"""The MSI packages' tables, as msiinfo reads them.

  msi_tables.py SOURCE_DIR
      builds both packages of a folder of stand-ins at two versions with
      scripts/make-msi (no Windows build needed) and checks them
  msi_tables.py SOURCE_DIR FOLDER VERSION MACHINE.msi USER.msi
      checks the packages scripts/package-windows made of FOLDER

Checked: the summary (Polish, x64, whether administrator rights are needed),
the code page 1250 and the Polish texts as written, the properties and the
upgrade codes, the files against the folder, the Start-menu entries, the
experiment files' type, the defaults of every user and their removal, the
launch conditions, and the order of the actions wixl is not trusted with.
Exit code 0 when all holds, 1 otherwise.
"""
import os
import shlex
import subprocess
import sys
import tempfile

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print(f"FAIL: {what}")


def table(msi, name):
    """The rows of a table as dictionaries of its columns."""
    result = subprocess.run(["msiinfo", "export", msi, name], capture_output=True, text=True, encoding="utf-8")
    if result.returncode != 0:
        return []
    lines = result.stdout.replace("\r\n", "\n").split("\n")
    columns = lines[0].split("\t")
    return [dict(zip(columns, line.split("\t"))) for line in lines[3:] if line]


def summary(msi):
    out = subprocess.run(["msiinfo", "suminfo", msi], capture_output=True, text=True, check=True).stdout
    return dict(line.split(": ", 1) for line in out.splitlines() if ": " in line)


def file_type(source):
    values = {}
    with open(os.path.join(source, "assets/windows/file-type"), encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line and not line.startswith("#"):
                key, _, value = line.partition("=")
                values[key] = shlex.split(value)[0]
    return values


def directory_paths(msi):
    """Each directory's path from INSTALLDIR, or its chain of parents."""
    parents = {row["Directory"]: (row["Directory_Parent"], row["DefaultDir"]) for row in table(msi, "Directory")}

    def path(ident):
        parent, name = parents.get(ident, ("", ""))
        if ident == "INSTALLDIR":
            return ""
        if not parent:
            return None
        above = path(parent)
        return None if above is None else os.path.join(above, name.split("|")[-1])

    return {ident: path(ident) for ident in parents}, parents


def check_package(source, folder, version, msi, kind):
    machine = kind == "machine"
    what = f"{os.path.basename(msi)} ({kind})"
    info = summary(msi)
    check(info.get("Template") == "x64;1045", f"{what}: the template is {info.get('Template')}, not x64;1045")
    check(info.get("Subject") == "Lumora", f"{what}: the subject is {info.get('Subject')}")
    # Bit 8 of the word count: no administrator rights needed.
    source_bits = int(info.get("Source", "0").split()[0])
    check(bool(source_bits & 8) != machine, f"{what}: the word count is {source_bits}")

    codepage = [line for line in subprocess.run(["msiinfo", "export", msi, "_ForceCodepage"], capture_output=True,
                                                text=True).stdout.splitlines() if "_ForceCodepage" in line]
    check(codepage == ["1250\t_ForceCodepage"], f"{what}: the code page is {codepage}")

    props = {row["Property"]: row["Value"] for row in table(msi, "Property")}
    check(props.get("ProductName") == "Lumora", f"{what}: ProductName {props.get('ProductName')}")
    check(props.get("ProductVersion") == version, f"{what}: ProductVersion {props.get('ProductVersion')}")
    check(props.get("ProductLanguage") == "1045", f"{what}: ProductLanguage {props.get('ProductLanguage')}")
    check(props.get("ALLUSERS") == ("1" if machine else None), f"{what}: ALLUSERS {props.get('ALLUSERS')}")
    secure = props.get("SecureCustomProperties", "").split(";")
    check(machine == ("LANGUAGE" in secure and "ZOOM" in secure), f"{what}: SecureCustomProperties {secure}")
    check(props.get("ARPPRODUCTICON") == "lumora.ico", f"{what}: no icon in the uninstall entry")

    upgrade = props.get("UpgradeCode", "").upper()
    rows = table(msi, "Upgrade")
    older = [r for r in rows if r["VersionMax"] == version and r["ActionProperty"] == "WIX_UPGRADE_DETECTED"]
    newer = [r for r in rows if r["VersionMin"] == version and r["ActionProperty"] == "WIX_DOWNGRADE_DETECTED"]
    check(len(older) == 1 and older[0]["UpgradeCode"].upper() == upgrade and not int(older[0]["Attributes"]) & 2,
          f"{what}: no upgrade of the versions before {version}: {rows}")
    check(len(newer) == 1 and int(newer[0]["Attributes"]) & 2, f"{what}: later versions not detected: {rows}")

    paths, parents = directory_paths(msi)
    top = ["ProgramFiles64Folder"] if machine else ["ProgramsFolder", "LocalAppDataFolder"]
    chain, ident = [], "INSTALLDIR"
    while parents.get(ident, ("", ""))[0] not in ("", "TARGETDIR"):
        ident = parents[ident][0]
        chain.append(ident)
    check(chain == top, f"{what}: INSTALLDIR stands in {chain}, not {top}")
    directories = {r["Component"]: r["Directory_"] for r in table(msi, "Component")}
    files = sorted(os.path.join(paths[directories[r["Component_"]]], r["FileName"].split("|")[-1])
                   for r in table(msi, "File"))
    expected = sorted(os.path.relpath(os.path.join(d, f), folder) for d, _, names in os.walk(folder) for f in names)
    check(files == expected, f"{what}: the files are not the folder's:\n  {files}\n  {expected}")

    shortcuts = {r["Name"]: r for r in table(msi, "Shortcut")}
    check(sorted(shortcuts) == ["Lumora", "Pełny ekran (rzutnik)"], f"{what}: the entries are {sorted(shortcuts)}")
    for name, arguments in (("Lumora", ""), ("Pełny ekran (rzutnik)", "--full-screen")):
        entry = shortcuts.get(name, {})
        check(entry.get("Target") == "[#file_lumora.exe]" and entry.get("Arguments") == arguments and
              parents.get(entry.get("Directory_"), ("",))[0] == "ProgramMenuFolder", f"{what}: the entry {entry}")
    check(shortcuts.get("Pełny ekran (rzutnik)", {}).get("Description") == "Lumora na pełnym ekranie, dla rzutnika",
          f"{what}: the projector entry's description")

    check_file_type(source, msi, what, machine)
    check_defaults(msi, what, machine)
    check_sequences(msi, what, machine)
    return props.get("ProductCode"), info.get("Revision number (UUID)")


def check_file_type(source, msi, what, machine):
    kind = file_type(source)
    root = "2" if machine else "1"  # HKLM, HKCU
    classes = "Software\\Classes\\"
    values = {(r["Root"], r["Key"], r["Name"]): r["Value"] for r in table(msi, "Registry")}
    exe = "[#file_lumora.exe]"
    expected = {
        (root, classes + kind["FILE_EXTENSION"], ""): kind["FILE_PROGID"],
        (root, classes + kind["FILE_EXTENSION"], "Content Type"): kind["FILE_MIME"],
        (root, classes + kind["FILE_PROGID"], ""): kind["FILE_DESCRIPTION"],
        (root, classes + kind["FILE_PROGID"] + "\\DefaultIcon", ""): f'"{exe}",0',
        (root, classes + kind["FILE_PROGID"] + "\\shell\\open\\command", ""): f'"{exe}" "%1"',
        # Removed whole on uninstall.
        (root, classes + kind["FILE_PROGID"], "-"): "",
        (root, "Software\\Lumora", "-"): "",
    }
    for key, value in expected.items():
        check(values.get(key) == value, f"{what}: the registry value {key} is {values.get(key)!r}, not {value!r}")


def check_defaults(msi, what, machine):
    ini = {r["Key"]: r for r in table(msi, "IniFile")}
    conditions = {r["Condition"]: r["Description"] for r in table(msi, "LaunchCondition")}
    components = {r["Component"]: r for r in table(msi, "Component")}
    removed = {(r["FileName"], r["DirProperty"], r["InstallMode"]) for r in table(msi, "RemoveFile")}
    check("Zainstalowana jest już nowsza wersja programu Lumora. (A newer version of Lumora is already installed.)" ==
          conditions.get("NOT WIX_DOWNGRADE_DETECTED"), f"{what}: the message refusing a downgrade")
    if not machine:
        check(not ini, f"{what}: writes the defaults of every user: {ini}")
        check(any(c.startswith('REMOVE="ALL" OR (NOT LANGUAGE AND NOT ZOOM)') and "LANGUAGE i ZOOM" in d
                  for c, d in conditions.items()), f"{what}: LANGUAGE and ZOOM are not refused: {conditions}")
        return
    for key, prop, values in (("language", "LANGUAGE", ["pl", "en", "uk"]),
                              ("zoom", "ZOOM", ["1", "2", "3", "4", "fit"])):
        row = ini.get(key, {})
        check(row.get("FileName") == "lumora.ini" and row.get("DirProperty") == "DEFAULTSDIR" and
              row.get("Section") == "General" and row.get("Value") == f"[{prop}]" and row.get("Action") == "0",
              f"{what}: the defaults file's {key}: {row}")
        check(components.get(row.get("Component_"), {}).get("Condition") == prop,
              f"{what}: {key} is written when {prop} is not given")
        condition = f'REMOVE="ALL" OR NOT {prop} OR ' + " OR ".join(f'{prop}="{v}"' for v in values)
        check(conditions.get(condition, "").startswith(f"Właściwość {prop} może mieć wartość "),
              f"{what}: no launch condition {condition}")
    paths, parents = directory_paths(msi)
    check(parents.get("DEFAULTSDIR") == ("CommonAppDataFolder", "Lumora"), f"{what}: the defaults' folder")
    check(("lumora.ini", "DEFAULTSDIR", "2") in removed and ("", "DEFAULTSDIR", "2") in removed,
          f"{what}: the defaults file is not removed on uninstall: {removed}")


def check_sequences(msi, what, machine):
    for name in ("InstallExecuteSequence", "InstallUISequence"):
        order = {r["Action"]: int(r["Sequence"]) for r in table(msi, name)}
        if machine:
            # Given on the command line, else read back from the version before.
            for prop in ("Language", "Zoom"):
                check(order.get(f"KeepGiven{prop}", 99) < order.get("AppSearch", 0) < order.get(f"UseGiven{prop}", 0)
                      < order.get("LaunchConditions", 0), f"{what}: {name} does not keep the given {prop}")
        if name == "InstallExecuteSequence":
            check(order.get("InstallValidate", 99) < order.get("RemoveExistingProducts", 0) <
                  order.get("InstallInitialize", 0), f"{what}: the version before is not removed first")
            check(order.get("RemoveIniValues", 0) < order.get("RemoveFiles", 0) < order.get("InstallFiles", 0)
                  < order.get("WriteIniValues", 0), f"{what}: the defaults file's actions are missing or out of order")


def stand_ins(folder):
    for rel in ("lumora.exe", "Qt6Core.dll", "qt.conf", "plugins/platforms/qwindows.dll",
                "translations/qtbase_pl.qm", "licencje/Qt.txt"):
        os.makedirs(os.path.dirname(os.path.join(folder, rel)), exist_ok=True)
        with open(os.path.join(folder, rel), "w") as f:
            f.write(rel + "\n")


def main():
    source = sys.argv[1]
    if len(sys.argv) == 6:
        _, _, folder, version, machine, user = sys.argv
        codes = [check_package(source, folder, version, machine, "machine"),
                 check_package(source, folder, version, user, "user")]
        check(codes[0][0] != codes[1][0], "the two packages have one product code")
    elif len(sys.argv) == 2:
        with tempfile.TemporaryDirectory() as work:
            folder = os.path.join(work, "Lumora")
            stand_ins(folder)
            codes = {}
            for kind in ("machine", "user"):
                for version, copy in (("1.0.0", "a"), ("1.0.0", "b"), ("1.0.1", "a")):
                    msi = os.path.join(work, f"{kind}-{version}-{copy}.msi")
                    subprocess.run([os.path.join(source, "scripts/make-msi"), folder, version, msi, kind], check=True)
                    codes[kind, version, copy] = check_package(source, folder, version, msi, kind)
                same, again, later = codes[kind, "1.0.0", "a"], codes[kind, "1.0.0", "b"], codes[kind, "1.0.1", "a"]
                check(same[0] == again[0] and same[1] != again[1],
                      f"{kind}: built twice, not one product code and two package codes: {same} {again}")
                check(later[0] != same[0], f"{kind}: 1.0.1 has the product code of 1.0.0")
            check(codes["machine", "1.0.0", "a"][0] != codes["user", "1.0.0", "a"][0],
                  "the two kinds have one product code")
    else:
        print(__doc__, file=sys.stderr)
        return 2
    print(f"msi_tables: {len(failures)} findings")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
