#!/bin/sh
# Refreshes the fuzz seeds that come from the project's own files: the
# template folder and the sample game of the host build and the hand-made
# files of older versions under tests/fixtures. Run after the template or
# the sample game has changed:
#   cmake --build --preset host && tools/fuzz_seeds.sh
set -eu
cd "$(dirname "$0")/.."
template=build/host/bin/default
sample=build/host/bin/sample/data
fixtures=tests/fixtures
corpus=tests/fuzz/corpus
[ -d "$template" ] && [ -d "$sample" ] || { echo "no $template or $sample: build the host preset first" >&2; exit 1; }

# The bytes of a fixture text: hexadecimal bytes, "..." as it stands, # to
# the end of the line a comment.
bytes() {
  perl -ne 's/#.*//; while (/"([^"]*)"|([0-9A-Fa-f]{2})/g) { print defined $1 ? $1 : chr(hex $2) }' "$1"
}
# seed <target> <name> [selector byte]: the bytes on standard input, after
# the selector when the target takes one.
seed() {
  mkdir -p "$corpus/$1"
  { [ $# -lt 3 ] || printf "\\$(printf %03o "$3")"; cat; } >"$corpus/$1/$2"
}

seed stage_fuzz template_896 <"$template/lumd/Default.lumd_896"
bytes "$fixtures/old_project/lumd/Old.lumd_180.hex" | seed stage_fuzz old_180

# A palette file is a stage palette file with the base part of a record.
{ head -c 4 "$template/CommonPalette.tosva"; tail -c +13 "$template/CommonPalette.tosva"; } |
  seed stage_palette_fuzz template_896
bytes "$fixtures/old_project/kavr/Rock.kavr.hex" | seed stage_palette_fuzz old_218

seed palette_fuzz template_common_896 0 <"$template/CommonPalette.tosva"
seed palette_fuzz template_prjoption_896 1 <"$template/PrjOption.dat"
bytes "$fixtures/old_project/CommonPalette.tosva.hex" | seed palette_fuzz old_common_218 0

i=0
for list in AnimeSet Anime Bmp_CharaExc SwordType Effect CharaEffect ScrEffect Picture Sound Bgm; do
  seed database_fuzz "template_${list}_896" $i <"$template/database/$list.dat"
  i=$((i + 1))
done
bytes "$fixtures/old_project/database/AnimeSet.dat.hex" | seed database_fuzz old_AnimeSet_118 0

seed system_data_fuzz template_896 <"$template/System.dat"
bytes "$fixtures/old_project/System.dat.hex" | seed system_data_fuzz old_180

seed world_map_fuzz template_896 <"$template/WorldMap.dat"

seed system_ini_fuzz sample <"$sample/../System.ini"
bytes "$fixtures/old_project/WorldMap.dat.hex" | seed world_map_fuzz old_811

for v in 896 758 165; do
  bytes "$fixtures/save/Story_$v.dat.hex" | seed save_data_fuzz "story_$v"
done

seed val_info_fuzz template_896 <"$template/GValInfo.dat"
bytes "$fixtures/old_project/GValInfo.dat.hex" | seed val_info_fuzz three_names

bytes "$fixtures/user_data/KeyConfig_default.dat.hex" | seed key_config_fuzz default
bytes "$fixtures/user_data/KeyConfig_pad.dat.hex" | seed key_config_fuzz pad
bytes "$fixtures/user_data/KeyConfig_pad.dat.hex" | head -c 50 | seed key_config_fuzz short_50

for name in default edited 165; do
  bytes "$fixtures/user_data/Option_$name.dat.hex" | seed game_option_fuzz "$name"
done

bytes "$fixtures/editor/EditConfig_896.dat.hex" | seed edit_config_fuzz config_896
bytes "$fixtures/editor/EditConfig_500.dat.hex" | seed edit_config_fuzz old_500

bytes "$fixtures/user_data/Window_640x480_at_100.dat.hex" | seed window_data_fuzz example

# The sample game: a stage, a palette and databases full of records, flows
# and commands of many kinds.
seed stage_fuzz sample_c03_896 <"$sample/lumd/c03-1.lumd_896"
{ head -c 4 "$sample/CommonPalette.tosva"; tail -c +13 "$sample/CommonPalette.tosva"; } |
  seed stage_palette_fuzz sample_896
seed palette_fuzz sample_common_896 0 <"$sample/CommonPalette.tosva"
i=0
for list in AnimeSet Anime Bmp_CharaExc SwordType Effect CharaEffect ScrEffect Picture Sound Bgm; do
  seed database_fuzz "sample_${list}_896" $i <"$sample/database/$list.dat"
  i=$((i + 1))
done
seed system_data_fuzz sample_896 <"$sample/System.dat"
seed world_map_fuzz sample_896 <"$sample/WorldMap.dat"

# Standard MIDI files: the hand-made ones and the sample's title music.
for mid in "$fixtures"/midi/*.mid.hex; do
  name=$(basename "$mid" .mid.hex)
  bytes "$mid" | seed smf_fuzz "$name"
done
seed smf_fuzz sample_Title <"$sample/../bgm/Title.mid"

# Replays: a stage body, a record (seed 7; directions 8 for 3 steps and 4
# for 1; button 1 for 4 steps), then a slot's progress record; the old one
# without the snapshot and without the stage's end marker.
record() {
  printf '\001\000\000\000\007\000\000\000\000\000\000\000'
  printf '\002\000\000\000\010\000\004\000\001\000\000\000\001\000'
  printf '\002\000\000\000\003\000\000\000\001\000\000\000\001\000\000\000\004\000\000\000'
}
{ cat "$template/lumd/Default.lumd_896"; record; bytes "$fixtures/save/Story_896.dat.hex" | tail -c +5; } |
  seed replay_fuzz template_896
old=$(mktemp)
bytes "$fixtures/old_project/lumd/Old.lumd_180.hex" >"$old"
{ printf '\254\000\000\000'; tail -c +5 "$old" | head -c -4; record; } | seed replay_fuzz old_172
rm -f "$old"

# Ranking files: the first list with one result, the others empty; and a
# version-170 file of three lists.
entry() { printf '\002\000\000\000\001\000\000\000\144\000\000\000\001\000\000\000\004\000\000\000abc\000'; }
list() { printf '\001\000\000\000\001\000\000\000\000\000\000\000'; printf "\\$(printf %03o "$1")\\000\\000\\000"; }
{ printf '\200\003\000\000\000\000\000\000\000\000\000\000\005\000\000\000'; list 1; entry
  for i in 1 2 3 4; do list 0; done; } | seed ranking_fuzz five_896
{ printf '\252\000\000\000\000\000\000\000\000\000\000\000\003\000\000\000'; list 2; entry; entry; list 0; list 1; entry; } |
  seed ranking_fuzz three_170

# The bitmap converter's standard picture.
bytes "$fixtures/editor/bmp_convert/in_3x2.bmp.hex" | seed bmp_convert_fuzz in_3x2
