# Sourced by the scripts that drive tavrix.exe under Wine, which wait for conditions, never for fixed times.
# wait_until SECONDS COMMAND...: polls the command until it succeeds; false when the time is up.
wait_until() {
    local limit=$1 start=$SECONDS
    shift
    until "$@"; do
        [ $((SECONDS - start)) -ge "$limit" ] && return 1
        sleep 0.1
    done
}
