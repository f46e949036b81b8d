#!/bin/sh
# Exits 0 when this machine's kernel runs 32-bit x86 programs, which the
# 32-bit Wine needs: some kernels are built or started without them (the
# program then fails with "Exec format error"). A program of three
# instructions, made here with binutils, is started.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '.globl _start\n_start:\n movl $1, %%eax\n xorl %%ebx, %%ebx\n int $0x80\n' >"$work/exit.s"
as --32 -o "$work/exit.o" "$work/exit.s"
ld -m elf_i386 -o "$work/exit" "$work/exit.o"
"$work/exit" 2>/dev/null
