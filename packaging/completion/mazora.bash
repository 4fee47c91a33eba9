# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for mazora and its tools: their options, the values of
# those that take a word (formats, learners, metrics), and maze and lesson
# files where a maze is read. Installed once per program's name, as
# bash-completion finds a command's completion by its name.

_mazora_options()
{
    case $1 in
    mazora) echo "--help --help-all --version" ;;
    mazora-train) echo "--output --from --to --episodes --runs --seed --curve --table-csv --learner" \
        "--until-learned --json --help --help-all --version" ;;
    mazora-render) echo "--from --to --policy --numbers --cell-size --frames --frame-count --frame-steps --json" \
        "--seed --help --help-all --version" ;;
    mazora-convert) echo "--from --to --json --help --help-all --version" ;;
    mazora-compare) echo "--learner --from --seeds --episodes --jobs --metric --mouse --smooth --csv --png --json" \
        "--steps --every --sweep --interim --asymptotic --help --help-all --version" ;;
    esac
}

# The files and folders under what is typed whose names end in one of the
# endings given (any case); every file when none is given.
_mazora_files()
{
    local cur=$1 name lowered ending
    shift
    local IFS=$'\n'
    for name in $(compgen -f -- "$cur"); do
        if [[ -d $name ]]; then
            COMPREPLY+=("$name")
            continue
        fi
        if [[ $# -eq 0 ]]; then
            COMPREPLY+=("$name")
            continue
        fi
        lowered=${name,,}
        for ending in "$@"; do
            [[ $lowered == *"$ending" ]] && COMPREPLY+=("$name") && break
        done
    done
}

_mazora()
{
    local tool=${1##*/}
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    COMPREPLY=()
    case $prev in
    --from | --to)
        case $tool in
        mazora-convert) COMPREPLY=($(compgen -W "mzr maz txt" -- "$cur")) ;;
        mazora-render) [[ $prev == --to ]] && COMPREPLY=($(compgen -W "png svg" -- "$cur")) ||
            COMPREPLY=($(compgen -W "mzr mzl" -- "$cur")) ;;
        *) COMPREPLY=($(compgen -W "mzr mzl" -- "$cur")) ;;
        esac
        return 0
        ;;
    --learner)
        COMPREPLY=($(compgen -W "q sarsa expected-sarsa double-q dyna-q sweep plan td mc-prediction minimax-q" -- "$cur"))
        return 0
        ;;
    --metric)
        COMPREPLY=($(compgen -W "steps reward cumulative-reward rms capture" -- "$cur"))
        return 0
        ;;
    --mouse)
        COMPREPLY=($(compgen -W "random learner plan" -- "$cur"))
        return 0
        ;;
    --episodes | --runs | --seed | --seeds | --jobs | --smooth | --cell-size | --frame-count | --frame-steps | \
        --steps | --every | --sweep | --interim | --asymptotic)
        return 0
        ;;
    -o | --output)
        _mazora_files "$cur" .mzr .mzl
        return 0
        ;;
    --curve | --table-csv | --csv)
        _mazora_files "$cur" .csv
        return 0
        ;;
    --png)
        _mazora_files "$cur" .png
        return 0
        ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$(_mazora_options "$tool")" -- "$cur"))
        return 0
    fi
    case $tool in
    mazora-convert) _mazora_files "$cur" .mzr .maz .txt ;;
    mazora-render) _mazora_files "$cur" .mzr .mzl .png .svg ;;
    *) _mazora_files "$cur" .mzr .mzl ;;
    esac
    return 0
}

complete -o filenames -F _mazora mazora mazora-train mazora-render mazora-convert mazora-compare
