#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the users of a hall's broker: one per mat, which may publish only its
# own mat's topics, and viewers (results desk, stream, call area), which may
# only read. Writes, in DIR:
#   passwd           for Mosquitto's password_file (hashed by mosquitto_passwd)
#   acl              for its acl_file
#   credentials.txt  every user and password in plain text, to give out
# Needs mosquitto_passwd (Debian's mosquitto package).
#
#   scripts/hall-credentials.sh [-e EVENT] [-m MATS] [-v VIEWERS] [-f] DIR
#     -e EVENT    the event's name as the mats have it in their Hall settings
#                 (default "event")
#     -m MATS     mats 1 to MATS (default 8): users mat1, mat2, ...
#     -v VIEWERS  users viewer1, viewer2, ... (default 2)
#     -f          overwrite files DIR already has
set -euo pipefail

usage() {
    sed -n '11,16s/^# \{0,1\}//p' "$0" >&2
    exit 2
}

event=event
mats=8
viewers=2
force=false
while getopts 'e:m:v:fh' opt; do
    case $opt in
    e) event=$OPTARG ;;
    m) mats=$OPTARG ;;
    v) viewers=$OPTARG ;;
    f) force=true ;;
    *) usage ;;
    esac
done
shift $((OPTIND - 1))
[[ $# -eq 1 ]] || usage
dir=$1
[[ $mats =~ ^[0-9]+$ && $viewers =~ ^[0-9]+$ ]] || usage
command -v mosquitto_passwd >/dev/null || {
    echo "mosquitto_passwd is missing (apt install mosquitto)" >&2
    exit 1
}

# The event's topic level as the program makes it: trimmed, the characters
# MQTT reserves and control characters as '_', nothing as '-'.
level=$(printf '%s' "$event" | sed -e 's/^[[:space:]]*//' -e 's/[[:space:]]*$//' | tr '/+#\001-\037' '_')
[[ -n $level ]] || level=-

mkdir -p "$dir"
for f in passwd acl credentials.txt; do
    if [[ -e $dir/$f && $force != true ]]; then
        echo "$dir/$f exists (-f overwrites it)" >&2
        exit 1
    fi
done

password() {
    head -c 48 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 16
}

umask 077
users=()
for ((n = 1; n <= mats; ++n)); do users+=("mat$n"); done
for ((n = 1; n <= viewers; ++n)); do users+=("viewer$n"); done

{
    echo "# user password (event \"$event\"): keep this file to yourself"
    for user in "${users[@]}"; do
        printf '%s %s\n' "$user" "$(password)"
    done
} >"$dir/credentials.txt"

# Plain "user:password" lines, hashed in place: no password appears on a
# command line.
grep -v '^#' "$dir/credentials.txt" | tr ' ' ':' >"$dir/passwd"
mosquitto_passwd -U "$dir/passwd"

{
    echo "# Made by hall-credentials.sh for the event \"$event\"."
    echo "# Clients without a user (the hall pages, where the listener lets them in): read only."
    echo "topic read kumite/#"
    for ((n = 1; n <= mats; ++n)); do
        echo
        echo "user mat$n"
        # Read too: the mat sees what is published as it, so that it clears
        # only its own messages when it moves to another field number.
        echo "topic readwrite kumite/$level/mat/$n/#"
    done
    for ((n = 1; n <= viewers; ++n)); do
        echo
        echo "user viewer$n"
        echo "topic read kumite/#"
    done
} >"$dir/acl"

# The broker, started as root, reads these files as user mosquitto.
chmod 640 "$dir/passwd" "$dir/acl"
if [[ $(id -u) -eq 0 ]] && getent group mosquitto >/dev/null; then
    chgrp mosquitto "$dir/passwd" "$dir/acl"
fi
echo "$dir: passwd, acl, credentials.txt (${#users[@]} users)"
