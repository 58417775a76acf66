// The sheet of variants for a class, written out: one document built from
// the sheet the core makes (variants.h), then written as an A4 PDF through
// QPdfWriter in the program's serif face, or as ODF text through
// QTextDocumentWriter for a teacher who edits it before printing.
//
// The document holds, in this order:
//   - the variants in handing-out order, each headed «17-05» and «Лист 17,
//     вариант 5», its problems numbered, each with its code «17-05-6»; two
//     variants a page where a variant has at most three problems, one a
//     page otherwise;
//   - «Ответы. Лист 17»: a grid, one row per variant, one column per
//     problem, the short answers with their units;
//   - «Решения. Лист 17»: every problem's worked solution, variant by
//     variant, rendered from its solution document as rich text
//     (SolutionHtml: «Дано:» in bold, «m₂» as m with 2 below, «10⁵» with 5
//     above), each with its heating curve, drawn by the graph window's own
//     routine (curve_painter.h): in the PDF as lines and text, 16 × 9 cm;
//     in the ODF as a picture of the same size, PNG of the graph's own
//     640 × 360 pixels, made side by side on the machine's cores (a sheet of
//     40 variants of every kind holds 640 of them).
//
// A file is written whole or not at all (QSaveFile): where it cannot be, the
// result says why in the program's words and nothing is left behind:
//   WriteSheetPdf(sheet, "/нет/такой/папки/лист.pdf")
//     -> «Файл «/нет/такой/папки/лист.pdf» не записан: папки «/нет/такой/папки» нет.»
//   a folder without the right to write -> «… не записан: в папку «…» нельзя записывать.»
//   «/proc/лист.pdf» -> «… не записан: в папке «/proc» нельзя создать файл.»
//   a full disk -> «… на диске нет места.»; a read-only one -> «… диск открыт
//   только для чтения.»; any other failure -> «… ошибка записи (the system's words).»
// Nothing here raises.
#pragma once

#include <QString>
#include <memory>

#include "core/check/variants.h"

class QTextDocument;

namespace kalorin::calculators {

// How the document carries the curves: drawn where it is painted (a PDF),
// or as pictures it holds (ODF, which has no drawing of the program's own).
enum class SheetCurves { Drawn, Pictures };

// The document of the sheet, in the program's serif face.
std::unique_ptr<QTextDocument> SheetDocument(const VariantSheet& sheet, SheetCurves curves = SheetCurves::Drawn);

// Writes the sheet to `path`; an empty text when it is written, otherwise
// why it is not.
QString WriteSheetPdf(const VariantSheet& sheet, const QString& path);
QString WriteSheetOdf(const VariantSheet& sheet, const QString& path);

// How many variants a page holds for this sheet: 2 or 1.
int VariantsPerPage(const VariantSheet& sheet);

}  // namespace kalorin::calculators
