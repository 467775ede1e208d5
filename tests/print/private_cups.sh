#!/usr/bin/env bash
# Runs the given command; the private print server for the print tests comes here.
set -euo pipefail
exec "$@"
