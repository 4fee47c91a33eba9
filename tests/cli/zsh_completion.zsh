#!/bin/zsh -f
# SPDX-License-Identifier: GPL-3.0-or-later
# zsh_completion.zsh COMPLETION_DIR PROGRAM=PATH...
# The zsh completion of the program and its tools (COMPLETION_DIR/_mazora),
# run as a user's shell runs it: it loads without a word on stderr under
# compinit; after "--" each program is offered exactly the long options its
# --help names; an option's values and the files a program reads are offered
# where they are typed, as the bash completion offers them. Completion runs in an interactive zsh on a
# pseudo-terminal (zsh/zpty), where compadd is wrapped to print what it is
# given to offer.
emulate -L zsh
setopt err_return pipe_fail extended_glob

dir=${1:A}
shift
fail() { print -u2 -r -- "FAIL: $*"; exit 1 }
[[ -r $dir/_mazora ]] || fail "no $dir/_mazora"
zmodload zsh/zpty || fail "zsh/zpty is not available"

work=$(mktemp -d)
trap 'zpty -d complete 2>/dev/null; rm -rf -- $work' EXIT
: >$work/maze.mzr >$work/lesson.mzl >$work/table.csv >$work/picture.png >$work/notes.txt

# Loading: compinit takes the file for all five programs, silently.
loaded=$(zsh -f -c "fpath=(${(q)dir} \$fpath); autoload -Uz compinit && compinit -u -D &&
  print -r -- \$_comps[mazora] \$_comps[mazora-train] \$_comps[mazora-render] \$_comps[mazora-convert] \
  \$_comps[mazora-compare]" 2>&1) || fail "compinit: $loaded"
[[ $loaded == '_mazora _mazora _mazora _mazora _mazora' ]] || fail "compinit loads: $loaded"

# What completing 'line' (Tab at its end) offers, one per line, sorted.
offered() {
  local line=$1 out
  zpty complete zsh -f -i
  zpty -w complete "source ${(q)work}/init.zsh"
  zpty -r -m complete out '*INIT-DONE*' || fail "the shell did not start"
  zpty -w -n complete "$line"$'\t'
  zpty -r -m complete out '*COMPLETION-DONE*' || fail "no completion for '$line'"
  zpty -d complete
  # A function's error message names it ("_arguments:...", "_mazora:...").
  [[ $out != *(_mazora|_arguments|_files|compadd):[0-9]#:* ]] || fail "an error completing '$line': $out"
  print -r -- ${out//$'\r'/} | sed -n 's/.*OFFERED:\(.*\)$/\1/p' | sort -u
}
cat >$work/init.zsh <<INIT
PROMPT='' RPROMPT='' PS2=''
cd ${(q)work}
fpath=(${(q)dir} \$fpath)
autoload -Uz compinit && compinit -u -D
compadd() {
  local -a __offered
  builtin compadd -O __offered "\$@"
  local __m
  for __m in \$__offered; print -r -- "OFFERED:\$__m"
  builtin compadd "\$@"
}
__completed() { print -r -- COMPLETION-DONE; exit }
comppostfuncs=(__completed)
bindkey '^I' complete-word
print -r -- INIT-DONE
INIT

# After "--": the long options of each program's --help, and no other.
for pair in "$@"; do
  program=${pair%%=*} tool=${pair#*=}
  help=$($tool --help) || fail "$program --help"
  want=$(print -r -- $help | sed -n 's/^ \{1,\}\(-[a-z], \)\{0,1\}\(--[a-z-]*\).*/\2/p' | sort -u)
  [[ -n $want ]] || fail "$program --help names no option"
  got=$(offered "$program --")
  [[ $got == $want ]] || fail "$program --: offered
$got
but its --help names
$want"
done

# Values and files: the same as the bash completion offers (which its own
# test holds to the programs' help), where each option or argument is typed.
bash_offered() {
  local -a words=(${(z)1})
  [[ $1 == *' ' ]] && words+=('')
  (cd $work && bash --norc --noprofile -c 'source "$0"; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _mazora "$1";
    printf "%s\n" "${COMPREPLY[@]}"' $dir/mazora.bash "${words[@]}") | sort -u
}
for line in 'mazora-train --learner ' 'mazora-train --to ' 'mazora-convert --to ' 'mazora-compare --metric ' \
    'mazora-render --to ' 'mazora-train ' 'mazora-convert ' 'mazora-compare --csv '; do
  want=${(j: :)${(f)"$(bash_offered $line)"}}
  got=${(j: :)${(f)"$(offered $line)"}}
  [[ -n $want ]] || fail "bash offers nothing for '$line'"
  [[ $got == $want ]] || fail "'$line' offered '$got', where bash offers '$want'"
done
# Where zsh tells the arguments apart: the picture mazora-render writes.
got=$(offered 'mazora-render maze.mzr ')
[[ $got == picture.png ]] || fail "'mazora-render maze.mzr ' offered '$got', not the picture"
print -r -- "zsh completes the $# programs' options, values and files"
