#!/usr/bin/env bash
# Makes the application's own assets: the hand bell (synthesised), the placeholder picture of
# menu items without one and the icons (drawn). The results are committed, so building never needs this
# script; run it again only to change them. Needs ffmpeg (apt-get install ffmpeg).
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p assets/sounds assets/images

# A hand bell: a struck partial at 1320 Hz with the inharmonic overtones of a small bell, each
# dying away at its own rate, a soft strike transient and a second strike 0.35 s later (a hand
# bell is shaken, so it rings twice). 1.6 s, mono, 44.1 kHz.
strike='(0.55*exp(-3.2*T)*sin(2*PI*1320*T)+0.30*exp(-4.5*T)*sin(2*PI*2640*1.004*T)+0.20*exp(-6*T)*sin(2*PI*3560*T)+0.12*exp(-8*T)*sin(2*PI*4950*T)+0.08*exp(-40*T)*sin(2*PI*7300*T))*(1-exp(-600*T))'
bell="if(lt(t,0.35),${strike//T/t},${strike//T/t}+0.7*${strike//T/(t-0.35)})"
ffmpeg -hide_banner -loglevel error -y -f lavfi -i "aevalsrc='0.8*(${bell})':s=44100:d=1.6" \
    -ac 1 -c:a libmp3lame -b:a 96k assets/sounds/hand-bell.mp3
# The iOS ringtone form of the same bell: AAC in an MPEG-4 container.
ffmpeg -hide_banner -loglevel error -y -i assets/sounds/hand-bell.mp3 \
    -c:a aac -b:a 96k -f ipod assets/sounds/hand-bell.m4r

# The placeholder picture: a light grey card with a framed landscape (sun and two hills) and the
# words "No Image", 400 x 300.
font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
ffmpeg -hide_banner -loglevel error -y -f lavfi -i "color=c=0xEEEEEE:s=400x300:d=1" -frames:v 1 -vf "\
drawbox=x=120:y=50:w=160:h=120:color=0x9E9E9E:t=6,\
geq=lum='if(between(X,126,274)*between(Y,56,164)*(gt(Y,95+0.8*abs(X-165))+gt(Y,115+0.7*abs(X-235))),110,if(between(X,126,274)*between(Y,56,164)*lt(hypot(X-245,Y-78),13),150,lum(X,Y)))':cb='cb(X,Y)':cr='cr(X,Y)',\
drawtext=fontfile=${font}:text='No Image':fontcolor=0x757575:fontsize=34:x=(w-text_w)/2:y=205" \
    -pix_fmt rgb24 assets/images/noImage.png
python3 scripts/make-icons.py
python3 scripts/make-icons-order.py
echo "assets made"
