#include "calculators/variant_sheet.h"

#include <QBuffer>
#include <cerrno>
#include <exception>
#include <mutex>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QAbstractTextDocumentLayout>
#include <QImageWriter>
#include <QPainter>
#include <QThreadPool>
#include <QTextObjectInterface>
#include <QTextTable>

#include "calculators/core_text.h"
#include "calculators/curve_painter.h"
#include "toolkit/fonts.h"

namespace kalorin::calculators {

namespace {

// The sizes of the sheet's texts, in points.
constexpr double kBody = 11;
constexpr double kHeading = 14;
constexpr double kCode = 18;

QTextCharFormat Characters(double points, bool bold = false, bool italic = false) {
    QTextCharFormat format;
    format.setFontPointSize(points);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(italic);
    return format;
}

QTextBlockFormat Block(Qt::Alignment alignment = Qt::AlignLeft, bool newPage = false, double spaceAbove = 0) {
    QTextBlockFormat format;
    format.setAlignment(alignment);
    format.setTopMargin(spaceAbove);
    if (newPage) format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    return format;
}

// Writes a line as a block of its own; the first block of the document is
// taken as it stands.
void Line(QTextCursor& cursor, const QString& text, const QTextBlockFormat& block, const QTextCharFormat& chars) {
    if (cursor.document()->isEmpty()) {
        cursor.setBlockFormat(block);
    } else {
        cursor.insertBlock(block);
    }
    cursor.insertText(text, chars);
}

// A worked solution in a block of its own, rendered from its document as
// the rich tooltip shows it: headings in bold, indices as subscripts.
void Solution(QTextCursor& cursor, const SolutionDocument& document) {
    cursor.insertBlock(Block());
    cursor.insertHtml(Text(SolutionHtml(document)));
}

void Variants(QTextCursor& cursor, const VariantSheet& sheet) {
    const int perPage = VariantsPerPage(sheet);
    for (std::size_t i = 0; i < sheet.variants.size(); ++i) {
        const Variant& variant = sheet.variants[i];
        const bool newPage = i > 0 && i % static_cast<std::size_t>(perPage) == 0;
        Line(cursor, Text(variant.code), Block(Qt::AlignRight, newPage, i % 2 == 1 && !newPage ? 36 : 0),
             Characters(kCode, true));
        Line(cursor, Text(variant.heading), Block(), Characters(kHeading, true));
        Line(cursor, QStringLiteral("Фамилия, имя: ______________________________"), Block(Qt::AlignLeft, false, 6),
             Characters(kBody));
        int number = 1;
        for (const VariantProblem& problem : variant.problems) {
            Line(cursor, QString::number(number++) + QStringLiteral(". ") + Text(problem.sentence),
                 Block(Qt::AlignLeft, false, 10), Characters(kBody));
            Line(cursor, QStringLiteral("Код задачи: ") + Text(problem.code), Block(Qt::AlignRight),
                 Characters(kBody - 2, false, true));
        }
    }
}

void Key(QTextCursor& cursor, const VariantSheet& sheet) {
    const QString number = QString::number(sheet.number);
    Line(cursor, QStringLiteral("Ответы. Лист ") + number, Block(Qt::AlignLeft, true), Characters(kHeading, true));
    int problem = 1;
    for (const VariantKind kind : sheet.kinds) {
        Line(cursor,
             QString::number(problem++) + QStringLiteral(" — ") +
                 Text(VariantKinds()[static_cast<std::size_t>(kind) - 1].words) +
                 QStringLiteral(" (вид ") + QString::number(static_cast<int>(kind)) + QStringLiteral(")"),
             Block(), Characters(kBody - 1, false, true));
    }
    cursor.insertBlock(Block());
    QTextTableFormat grid;
    grid.setCellPadding(3);
    grid.setCellSpacing(0);
    grid.setBorder(0.5);
    grid.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    grid.setHeaderRowCount(1);
    grid.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    const int columns = static_cast<int>(sheet.kinds.size()) + 1;
    QTextTable* table = cursor.insertTable(static_cast<int>(sheet.variants.size()) + 1, columns, grid);
    const auto cell = [&](int row, int column, const QString& text, bool bold) {
        QTextCursor at = table->cellAt(row, column).firstCursorPosition();
        at.insertText(text, Characters(kBody - 1, bold));
    };
    cell(0, 0, QStringLiteral("Вариант"), true);
    for (int column = 1; column < columns; ++column) cell(0, column, QStringLiteral("Задача ") + QString::number(column), true);
    for (std::size_t i = 0; i < sheet.variants.size(); ++i) {
        const Variant& variant = sheet.variants[i];
        const int row = static_cast<int>(i) + 1;
        cell(row, 0, Text(variant.code), true);
        for (std::size_t p = 0; p < variant.problems.size(); ++p) {
            cell(row, static_cast<int>(p) + 1, Text(variant.problems[p].answer), false);
        }
    }
    cursor.movePosition(QTextCursor::End);
}

// A curve's place on the sheet: 16 × 9 cm, drawn in a box of 640 × 360 of
// the graph's own pixels, scaled to it.
constexpr double kCurveWidthMm = 160;
constexpr double kCurveHeightMm = 90;
constexpr QSizeF kCurvePixels(640, 360);

// The curves of a document drawn where the document is painted: each an
// object of the text whose property holds the curve's index.
constexpr int kCurveObject = QTextFormat::UserObject + 1;
constexpr int kCurveIndex = QTextFormat::UserProperty + 1;

}  // namespace

class SheetCurvePainter : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    SheetCurvePainter(QObject* parent, std::vector<HeatingCurve> curves)
        : QObject(parent), curves_(std::move(curves)) {}

    QSizeF intrinsicSize(QTextDocument* document, int, const QTextFormat&) override {
        const QPaintDevice* device = document->documentLayout()->paintDevice();
        const double dpi = device ? device->logicalDpiX() : 96.0;
        return {kCurveWidthMm / 25.4 * dpi, kCurveHeightMm / 25.4 * dpi};
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int, const QTextFormat& format) override {
        const int index = format.intProperty(kCurveIndex);
        if (index < 0 || index >= static_cast<int>(curves_.size())) return;
        // The printing of a page draws every object of the document, clipped
        // to the page: only the page's own are drawn.
        if (painter->hasClipping() && !painter->clipBoundingRect().intersects(rect)) return;
        painter->save();
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / kCurvePixels.width(), rect.height() / kCurvePixels.height());
        DrawCurve(*painter, QRectF(QPointF(0, 0), kCurvePixels), curves_[static_cast<std::size_t>(index)]);
        painter->restore();
    }

private:
    std::vector<HeatingCurve> curves_;
};

namespace {

// The pictures an ODF holds: each curve drawn at the graph's own 640 × 360
// pixels (96 dpi at 16 × 9 cm) on white, and its name in the document.
struct Picture {
    QString name;
    const HeatingCurve* curve;
};

// Puts a problem's curve in a block of its own: an object drawn where the
// document is painted, or a picture the document holds (drawn later, with
// the others, by CurvePictures).
void Curve(QTextCursor& cursor, const HeatingCurve& curve, int index, SheetCurves curves,
           std::vector<Picture>& pictures) {
    cursor.insertBlock(Block(Qt::AlignLeft, false, 6));
    if (curves == SheetCurves::Drawn) {
        QTextCharFormat object;
        object.setObjectType(kCurveObject);
        object.setProperty(kCurveIndex, index);
        cursor.insertText(QString(QChar::ObjectReplacementCharacter), object);
        return;
    }
    const QString name = QStringLiteral("curve-") + QString::number(index) + QStringLiteral(".png");
    pictures.push_back({name, &curve});
    QTextImageFormat picture;
    picture.setName(name);
    // In points: the ODF writer takes the picture's size from them.
    picture.setWidth(kCurveWidthMm / 25.4 * 72);
    picture.setHeight(kCurveHeightMm / 25.4 * 72);
    cursor.insertImage(picture);
}

// A curve's picture as the file holds it: PNG, its pixels opaque (the curve
// is drawn on white, so nothing is lost without the alpha channel).
QByteArray CurvePng(const HeatingCurve& curve) {
    const QImage image = CurveImage(curve, kCurvePixels.toSize(), 1).convertToFormat(QImage::Format_RGB888);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return png;
}

// Every picture drawn and encoded: the encoding is most of an ODF's time
// (about 6 ms a picture, 640 of them in a sheet of 40 variants of every
// kind), so the pictures are made side by side on the machine's cores. The
// first is made here, which registers the faces the curves are drawn in
// before any other thread asks for them (a QPainter draws text into an image
// in any thread). A fault in any is raised here once all have ended.
std::vector<QByteArray> CurvePictures(const std::vector<Picture>& pictures) {
    std::vector<QByteArray> pngs(pictures.size());
    if (pictures.empty()) return pngs;
    pngs[0] = CurvePng(*pictures[0].curve);
    std::mutex guard;
    std::exception_ptr fault;
    QThreadPool pool;
    for (std::size_t i = 1; i < pictures.size(); ++i) {
        pool.start([&, i] {
            try {
                pngs[i] = CurvePng(*pictures[i].curve);
            } catch (...) {
                const std::lock_guard<std::mutex> lock(guard);
                if (!fault) fault = std::current_exception();
            }
        });
    }
    pool.waitForDone();
    if (fault) std::rethrow_exception(fault);
    return pngs;
}

void Solutions(QTextCursor& cursor, const VariantSheet& sheet, SheetCurves curves, std::vector<Picture>& pictures) {
    int index = 0;
    Line(cursor, QStringLiteral("Решения. Лист ") + QString::number(sheet.number), Block(Qt::AlignLeft, true),
         Characters(kHeading, true));
    for (const Variant& variant : sheet.variants) {
        Line(cursor, QStringLiteral("Вариант ") + Text(variant.code), Block(Qt::AlignLeft, false, 14),
             Characters(kHeading - 1, true));
        int number = 1;
        for (const VariantProblem& problem : variant.problems) {
            Line(cursor, QStringLiteral("Задача ") + QString::number(number++) + QStringLiteral(" (") +
                             Text(problem.code) + QStringLiteral(")"),
                 Block(Qt::AlignLeft, false, 8), Characters(kBody, true));
            Line(cursor, Text(problem.sentence), Block(), Characters(kBody, false, true));
            Solution(cursor, problem.document);
            if (!problem.curve.segments.empty()) Curve(cursor, problem.curve, index, curves, pictures);
            ++index;
        }
    }
}

// Whether Qt's reason is the system's error `code`, in the words Qt gives it
// now (its own translation, once taken up, or the system's).
bool SystemSaid(const QString& reason, int code) { return reason == qt_error_string(code); }

// Why a file could not be written, in the program's words.
QString WhyNotWritten(const QString& path, const QString& qtReason) {
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    QString why;
    if (file.isDir()) {
        why = QStringLiteral("это папка, а не файл");
    } else if (!folder.exists()) {
        why = QStringLiteral("папки «") + QDir::toNativeSeparators(folder.filePath()) + QStringLiteral("» нет");
    } else if (!folder.isWritable() || (file.exists() && !file.isWritable()) ||
               SystemSaid(qtReason, EACCES)) {
        why = QStringLiteral("в папку «") + QDir::toNativeSeparators(folder.filePath()) +
              QStringLiteral("» нельзя записывать");
    } else if (SystemSaid(qtReason, ENOSPC)) {
        why = QStringLiteral("на диске нет места");
    } else if (SystemSaid(qtReason, EROFS)) {
        why = QStringLiteral("диск открыт только для чтения");
    } else if (SystemSaid(qtReason, ENOENT)) {
        // The folder is there, but takes no file (a system's folder).
        why = QStringLiteral("в папке «") + QDir::toNativeSeparators(folder.filePath()) +
              QStringLiteral("» нельзя создать файл");
    } else {
        // The system's own words, in whatever language it speaks.
        why = QStringLiteral("ошибка записи (") + qtReason + QStringLiteral(")");
    }
    return QStringLiteral("Файл «") + QDir::toNativeSeparators(path) + QStringLiteral("» не записан: ") + why +
           QStringLiteral(".");
}

// Writes through a file that replaces `path` only when it is whole.
template <class Write>
QString WriteWhole(const QString& path, Write write) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return WhyNotWritten(path, file.errorString());
    if (!write(file)) {
        file.cancelWriting();
        return WhyNotWritten(path, file.errorString());
    }
    if (!file.commit()) return WhyNotWritten(path, file.errorString());
    return {};
}

}  // namespace

int VariantsPerPage(const VariantSheet& sheet) { return sheet.kinds.size() <= 3 ? 2 : 1; }

std::unique_ptr<QTextDocument> SheetDocument(const VariantSheet& sheet, SheetCurves curves) {
    auto document = std::make_unique<QTextDocument>();
    // Each style of the face is registered before the document asks for it.
    for (const unsigned style :
         std::initializer_list<unsigned>{toolkit::Regular, toolkit::Bold, toolkit::Italic, toolkit::Bold | toolkit::Italic}) {
        (void)toolkit::SerifFont(16, style);
    }
    QFont face = toolkit::SerifFont(16);
    face.setPointSizeF(kBody);
    document->setDefaultFont(face);
    document->setDocumentMargin(0);
    QTextCursor cursor(document.get());
    Variants(cursor, sheet);
    Key(cursor, sheet);
    std::vector<Picture> pictures;
    Solutions(cursor, sheet, curves, pictures);
    // The pictures as PNG: the ODF writer takes them as they are.
    const std::vector<QByteArray> pngs = CurvePictures(pictures);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        document->addResource(QTextDocument::ImageResource, QUrl(pictures[i].name), pngs[i]);
    }
    // The layout made only now, over the whole text: made before, it would
    // lay the text out again at every block added.
    if (curves == SheetCurves::Drawn) {
        std::vector<HeatingCurve> drawn;
        for (const Variant& variant : sheet.variants) {
            for (const VariantProblem& problem : variant.problems) drawn.push_back(problem.curve);
        }
        document->documentLayout()->registerHandler(kCurveObject,
                                                    new SheetCurvePainter(document.get(), std::move(drawn)));
    }
    return document;
}

QString WriteSheetPdf(const VariantSheet& sheet, const QString& path) {
    const std::unique_ptr<QTextDocument> document = SheetDocument(sheet);
    return WriteWhole(path, [&](QSaveFile& file) {
        QPdfWriter pdf(&file);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 15, 15, 15),
                                      QPageLayout::Millimeter));
        pdf.setResolution(300);
        pdf.setTitle(QStringLiteral("Лист ") + QString::number(sheet.number));
        pdf.setCreator(QStringLiteral("Калорин"));
        document->print(&pdf);
        return file.error() == QFileDevice::NoError;
    });
}

QString WriteSheetOdf(const VariantSheet& sheet, const QString& path) {
    const std::unique_ptr<QTextDocument> document = SheetDocument(sheet, SheetCurves::Pictures);
    // The editing program has its own faces: the face the program's is cut
    // from, which office suites on Debian bring.
    QFont face = document->defaultFont();
    face.setFamily(QStringLiteral("Liberation Serif"));
    document->setDefaultFont(face);
    // The ODF writer closes the device it writes to, which a file written
    // whole must not be: it writes into memory first.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&buffer, "ODF");
    const bool written = writer.write(document.get());
    return WriteWhole(path, [&](QSaveFile& file) { return written && file.write(bytes) == bytes.size(); });
}

}  // namespace kalorin::calculators

#include "variant_sheet.moc"
