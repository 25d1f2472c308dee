#!/bin/sh
# Builds the example update project with the console builder. A project file holds absolute paths,
# so this script writes it for the checkout it lives in, then runs "shipwright /C" on it.
#   examples/build-example.sh [build folder]      (default: build)
# The release (files, CAB archive, control file) goes to <build folder>/example-release, the project,
# its control file and the build log to <build folder>/example.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
files=$root/examples/update
work=$build/example
mkdir -p "$work"
project=$work/example.SWProj

# Lines of the project file end with CR LF.
{
    printf '[update]\r\ndescr=MyApp 1.1\\n\r\n\r\n'
    printf '[version]\r\nupdate=12\r\n\r\n'
    printf '[application]\r\nrestart=0\r\nprompt=0\r\ncl=myapp\r\ncomps=myapp_NEW \r\n\r\n'
    printf '[upload]\r\nuncdir=%s\r\nunc=1\r\n\r\n' "$build/example-release"
    printf '[files]\r\ncount=5\r\n\r\n'
    printf '[file0]\r\nurl=%s\r\nincludeappcomps=1\r\nupdate=4\r\n\r\n' "$files/myapp"
    # Files other than the application's own name their target folder ({app}: the application's
    # folder): without one the update client installs a plain file nowhere and unpacks a CAB into
    # its current folder.
    printf '[file1]\r\nurl=%s\r\ntargetdir={app}\r\nupdate=4\r\n\r\n' "$files/readme.txt"
    printf '[file2]\r\nurl=%s\r\ntargetdir={app}\r\ncompressed=1\r\nupdate=4\r\n\r\n' "$files/data/catalog.txt"
    # The members of the CAB entry follow it; its own file is the first.
    printf '[file3]\r\nurl=%s\r\nlevel=1\r\n\r\n' "$files/data/catalog.txt"
    printf '[file4]\r\nurl=%s\r\nlevel=1\r\n\r\n' "$files/data/notes.txt"
    printf '[whatsnew]\r\nfile=%s\r\n\r\n' "$files/whatsnew.txt"
    printf '[eula]\r\nfile=%s\r\n\r\n' "$files/license.txt"
} > "$project"

# The builder's settings (its recent-project list among them) stay with the example, not the user.
export XDG_CONFIG_HOME="$work/settings"
exec "$build/builder/main/shipwright" /C "$project" /L "$work/build.log"
