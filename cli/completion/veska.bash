# Bash completion of the command-line runner `veska`.
# Load it with:  source cli/completion/veska.bash
# or install it as /usr/share/bash-completion/completions/veska.

_veska_graphs="skin tip total skin-design tip-design total-design combined combined-design
    settlement settlement-upper settlement-lower settlement-combined elevation"

_veska() {
    local cur prev command
    COMPREPLY=()
    cur="${COMP_WORDS[COMP_CWORD]}"
    prev="${COMP_WORDS[COMP_CWORD - 1]}"
    command="${COMP_WORDS[1]}"

    if [[ ${COMP_CWORD} -eq 1 ]]; then
        COMPREPLY=($(compgen -W "run batch export plot verify --help" -- "${cur}"))
        return
    fi

    case "${command}" in
    run)
        [[ ${COMP_CWORD} -eq 2 ]] && _veska_files vkd
        ;;
    batch)
        case "${prev}" in
        -j | --jobs)
            COMPREPLY=($(compgen -W "1 2 4 8" -- "${cur}"))
            return
            ;;
        esac
        if [[ "${cur}" == -* ]]; then
            COMPREPLY=($(compgen -W "-j --jobs --help" -- "${cur}"))
        else
            _veska_files vkd
        fi
        ;;
    export)
        case "${prev}" in
        -o | --output)
            _veska_files "csv|json"
            return
            ;;
        esac
        if [[ "${cur}" == -* ]]; then
            COMPREPLY=($(compgen -W "--csv --json -o --output --help" -- "${cur}"))
        else
            _veska_files vkd
        fi
        ;;
    plot)
        case "${prev}" in
        -g | --graph)
            COMPREPLY=($(compgen -W "${_veska_graphs}" -- "${cur}"))
            return
            ;;
        -o | --out)
            _veska_files "png|svg|pdf"
            return
            ;;
        --size)
            COMPREPLY=($(compgen -W "800x600 1024x768 1600x1200" -- "${cur}"))
            return
            ;;
        --dpi)
            COMPREPLY=($(compgen -W "96 150 300 600" -- "${cur}"))
            return
            ;;
        esac
        if [[ "${cur}" == -* ]]; then
            COMPREPLY=($(compgen -W "--graph --out --size --dpi --layers --help" -- "${cur}"))
        else
            _veska_files vkd
        fi
        ;;
    verify)
        if [[ "${prev}" == --cases ]]; then
            COMPREPLY=($(compgen -d -- "${cur}"))
            compopt -o filenames 2>/dev/null
            return
        fi
        if [[ "${cur}" == -* ]]; then
            COMPREPLY=($(compgen -W "--json --markdown --cases --keep --help" -- "${cur}"))
        else
            COMPREPLY=($(compgen -W "$(_veska_cases)" -- "${cur}"))
        fi
        ;;
    esac
}

# The names of the verification cases: of the folder after --cases, else of
# VESKA_VERIFICATION_DIR, else the one beside the veska on the PATH.
_veska_cases() {
    local folder="${VESKA_VERIFICATION_DIR:-}" i program case
    for ((i = 2; i < ${#COMP_WORDS[@]} - 1; i++)); do
        [[ "${COMP_WORDS[i]}" == --cases ]] && folder="${COMP_WORDS[i + 1]}"
    done
    if [[ -z "${folder}" ]] && program=$(command -v "${COMP_WORDS[0]}" 2>/dev/null); then
        folder="$(dirname "${program}")/../share/veska/verification"
    fi
    for case in "${folder}"/*.case; do
        [[ -f "${case}" ]] && basename "${case}" .case
    done
}

# Folders, and files whose extension (any case) is one of `$1` (alternatives
# with |), for the word being completed.
_veska_files() {
    local IFS=$'\n' file
    COMPREPLY=($(compgen -d -- "${cur}"))
    for file in $(compgen -f -- "${cur}"); do
        [[ -f "${file}" && "${file,,}" =~ \.(${1})$ ]] && COMPREPLY+=("${file}")
    done
    compopt -o filenames 2>/dev/null
}

complete -F _veska veska
