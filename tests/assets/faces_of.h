// The faces a text is drawn from, for the tests of the faces and of the
// windows that draw Greek letters from the serif face.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QStringList>
#include <QTextLayout>

// The faces a text is drawn from, sorted; a glyph the faces lack (glyph 0)
// shows as "missing".
inline QStringList FacesOf(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList faces;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        faces << run.rawFont().familyName();
        for (const quint32 glyph : run.glyphIndexes()) {
            if (glyph == 0) faces << QStringLiteral("missing");
        }
    }
    faces.sort();
    return faces;
}
