// Texts from the POS server can be of any length. A label lays out its whole text to find its
// size even when it shows only the start, so a megabyte name froze the screen; texts are cut
// to more than a line can ever show before a label gets them, and the label elides the rest.
.pragma library

const lineLimit = 300
const paragraphLimit = 4000

function line(text) {
    return text && text.length > lineLimit ? text.substring(0, lineLimit) : text
}

function paragraph(text) {
    return text && text.length > paragraphLimit ? text.substring(0, paragraphLimit) + "\u2026" : text
}
