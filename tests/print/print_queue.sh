#!/usr/bin/env bash
# Runs a program with a printer: a private CUPS server of its own, whose one
# queue, the default, is Debian's cups-pdf, so a print job takes the road to a
# real printer (the queue, its filters, a backend) and lands as a PDF in the
# PDF folder of the user who printed. The server listens on a socket of its
# own (CUPS_SERVER), never on the machine's, and goes with the program.
#
#   print_queue.sh PROGRAM [ARG...]
set -euo pipefail

# cupsd runs its backends as root only when it is started as root.
if [[ $(id -u) -ne 0 ]]; then
  echo "print_queue.sh: needs root for a private cupsd" >&2
  exit 77
fi

dir=$(mktemp -d)
cupsd_pid=""
# The server writes its cache as it stops: it is gone before its folder goes.
stop() {
  if [[ -n $cupsd_pid ]]; then
    kill "$cupsd_pid" 2>/dev/null || true
    wait "$cupsd_pid" 2>/dev/null || true
  fi
  rm -rf "$dir" || true
}
trap stop EXIT
mkdir -p "$dir/root" "$dir/spool/tmp" "$dir/cache" "$dir/state" "$dir/log"
cat >"$dir/root/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel warn
WebInterface No
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$dir/root/cups-files.conf" <<CONF
ServerRoot $dir/root
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
User lp
Group lp
SystemGroup root
CONF
/usr/sbin/cupsd -f -c "$dir/root/cupsd.conf" -s "$dir/root/cups-files.conf" &
cupsd_pid=$!
export CUPS_SERVER=$dir/cups.sock
for _ in $(seq 200); do
  lpstat -r 2>/dev/null | grep -q "is running" && break
  sleep 0.05
done
lpadmin -p PDF -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null
lpadmin -d PDF
status=0
"$@" || status=$?
stop
trap - EXIT
exit "$status"
