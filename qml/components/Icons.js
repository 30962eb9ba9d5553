// The application's icons, drawn for Tabivo and packaged with the assets.
.pragma library

function url(name) {
    return "qrc:/assets/icons/" + name + ".svg"
}
