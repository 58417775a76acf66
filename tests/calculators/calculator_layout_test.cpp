// The calculator windows as a person meets them: fields named by their
// quantities and visited in tab order, read-only fields that can be copied
// but not changed, input fields that take any text, the picture buttons, the
// suggestion, the formulas' fraction bars and subscripts where a reader
// expects them, and the wide calculate buttons without a gap.
#include <QAccessible>
#include <QClipboard>
#include <QHash>

#include "calculator_fixture.h"
#include "shell_test_main.h"
#include "toolkit/pictures.h"
#include "window_probe.h"

using namespace calculator_test;

using window_probe::Drawn;

namespace {

// The pixels of a box (in the image's coordinates) that differ from `fill`.
int InkIn(const QImage& image, const QRect& box, QRgb fill) {
    int ink = 0;
    const QRect region = box & image.rect();
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) ink += (image.pixel(x, y) & 0xFFFFFF) != (fill & 0xFFFFFF);
    }
    return ink;
}

Box StoredBox(const TForm* form, const QString& name) {
    for (const ControlDesc& row : form->Layout()) {
        if (name == QLatin1String(row.name)) return row.box;
    }
    qFatal("no control %s", qPrintable(name));
}

QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
    return a ? a->text(QAccessible::Name) : QString();
}

}  // namespace

class CalculatorLayout : public QObject {
    Q_OBJECT

private slots:
    void init() { ResetCalculators(); }

    // Screen readers and the Tab key meet the fields in the tables' order.
    void fieldsAreNamedByTheirQuantitiesAndVisitedInTabOrder_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("order");
        const QString list = "Название вещества";
        QTest::newRow("heat quantity") << "Form4" << QStringList{"m", "Q", "t1", "t2", "c", list};
        QTest::newRow("mass") << "Form3" << QStringList{"m", "Q", "t1", "t2", "c", list};
        QTest::newRow("initial temperature") << "Form5" << QStringList{"Q", "m", "t2", "t1", "c", list};
        QTest::newRow("final temperature") << "Form6" << QStringList{"m", "Q", "t1", "t2", "c", list};
        QTest::newRow("specific heat") << "Form7" << QStringList{"c", "Q", "t1", "t2", "m"};
    }
    void fieldsAreNamedByTheirQuantitiesAndVisitedInTabOrder() {
        QFETCH(QString, window);
        QFETCH(QStringList, order);
        TCalculatorForm* form = Window(window);
        QWidget* first = Field(form, order.front());
        QStringList visited;
        QStringList heard;
        QWidget* w = first;
        do {
            if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) {
                if (!qobject_cast<QComboBox*>(w->parentWidget())) {
                    visited << FieldSymbol(w);
                    heard << AccessibleName(w);
                }
            }
            w = w->nextInFocusChain();
        } while (w != first && visited.size() < 10);
        QCOMPARE(visited, order);
        // A screen reader hears each symbol by its name.
        const QHash<QString, QString> names{{"Q", "ку"},      {"m", "эм"}, {"t1", "тэ один"},
                                            {"t2", "тэ два"}, {"c", "це"}};
        for (qsizetype i = 0; i < order.size(); ++i) QCOMPARE(heard[i], names.value(order[i], order[i]));
        QCOMPARE(AccessibleName(form->SpeedButton1), QString("Обчислити"));
        QCOMPARE(AccessibleName(form->SpeedButton2), QString("Спочатку"));
        QCOMPARE(form->SpeedButton1->focusPolicy(), Qt::NoFocus);
        QCOMPARE(form->SpeedButton2->focusPolicy(), Qt::NoFocus);
    }

    // A read-only field takes the focus, and its text can be selected and
    // copied, but neither typing nor an assistive technology's edit changes it.
    void readOnlyFieldsCanBeCopiedButNotChanged_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("quantity");
        QTest::newRow("heat quantity: Q") << "Form4" << "Q";
        QTest::newRow("heat quantity: c") << "Form4" << "c";
        QTest::newRow("mass: m") << "Form3" << "m";
        QTest::newRow("initial temperature: t1") << "Form5" << "t1";
        QTest::newRow("final temperature: t2") << "Form6" << "t2";
        QTest::newRow("specific heat: c") << "Form7" << "c";
    }
    void readOnlyFieldsCanBeCopiedButNotChanged() {
        QFETCH(QString, window);
        QFETCH(QString, quantity);
        TCalculatorForm* form = Window(window);
        TEdit* field = Field(form, quantity);
        QVERIFY(field->isReadOnly());
        QVERIFY(field->focusPolicy() & Qt::TabFocus);
        field->SetText("  4200.00");
        form->Show();
        QApplication::setActiveWindow(form);
        QVERIFY(QTest::qWaitForWindowActive(form));
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("  4200.00"));
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, "7");
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->text(), QString("  4200.00"));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
        QVERIFY(accessible && accessible->editableTextInterface());
        accessible->editableTextInterface()->replaceText(0, 3, "999");
        accessible->editableTextInterface()->insertText(0, "1");
        QCOMPARE(field->text(), QString("  4200.00"));
        form->Close();
    }

    // While its window is disabled (as every window is while the error box is
    // up) an input field keeps its text against an assistive technology's
    // edit; enabled again, it takes such an edit.
    void aDisabledWindowsInputFieldTakesNoAssistiveEdit() {
        TCalculatorForm* form = Window("Form4");
        TEdit* field = Field(form, "m");
        QVERIFY(!field->isReadOnly());
        field->SetText("2");
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
        QVERIFY(accessible && accessible->editableTextInterface());
        form->setEnabled(false);
        accessible->editableTextInterface()->replaceText(0, 1, "999");
        accessible->editableTextInterface()->insertText(0, "1");
        QCOMPARE(field->text(), QString("2"));
        form->setEnabled(true);
        accessible->editableTextInterface()->insertText(0, "1");
        QCOMPARE(field->text(), QString("12"));
        field->SetText(QString());
    }

    // Input fields refuse nothing: no validator, no mask, no length limit.
    void inputFieldsTakeAnyText() {
        const QString odd = "-2,5 кг e+ x" + QString(40000, u'9');
        for (const QString& name : CalculatorNames()) {
            TCalculatorForm* form = Window(name);
            for (TEdit* field : Edits(form)) {
                if (field->isReadOnly()) continue;
                QCOMPARE(field->validator(), nullptr);
                QCOMPARE(field->inputMask(), QString());
                field->SetText(QString());
                field->insert(odd);
                QCOMPARE(field->text(), odd);
            }
        }
    }

    // The suggestion caption shows from the start; the name label is named
    // by the substance it shows.
    void theSuggestionIsCaptionedAndNamedByTheSubstance() {
        Form7->Show();
        QVERIFY(QTest::qWaitForWindowExposed(Form7));
        QVERIFY(Form7->Label32->isVisible());
        QCOMPARE(Form7->Label32->text(), QString("Возможно это вещество"));
        ErrorBoxes boxes;
        Type(Form7, "Q=460; m=1; t1=0; t2=1");
        Calculate(Form7);
        QCOMPARE(AccessibleName(Form7->Label9), QString("Железо"));
        // Label boxes are opaque: the name shows in full over the window.
        const QImage drawn = Drawn(Form7->Client());
        QVERIFY(InkIn(drawn, Form7->Label9->geometry(), clSkyBlue.Resolve().rgb()) > 0);
        Form7->Close();
    }

    // The title of the specific-heat window keeps its stored box; its lines
    // are centred within it.
    void theSpecificHeatTitleKeepsItsBox() {
        QCOMPARE(Form7->Label2->geometry(), QRect(32, 8, 489, 57));
        QCOMPARE(Form7->Label2->LineCount(), 2);
        const QImage drawn = Drawn(Form7->Label2);
        const QRgb fill = Form7->Label2->ResolvedFill().rgb();
        int left = drawn.width(), right = -1;
        for (int y = 0; y < Form7->Label2->LineHeight(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                if ((drawn.pixel(x, y) & 0xFFFFFF) != (fill & 0xFFFFFF)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        QVERIFY2(std::abs(left - (drawn.width() - 1 - right)) <= 3, qPrintable(QString("%1 %2").arg(left).arg(right)));
    }

    // Every centred, word-wrapped label of every window. A title keeps its
    // design width and centres each line in it, whatever the face's widths;
    // a label that hugs its text (the definitions' sky-blue boxes, the main
    // window's problem text) centres each line in its fitted box. Measured
    // on the painted ink of each line.
    void everyCentredWrappedLineStandsCentredInItsBox_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("keepsWidth");
        int titles = 0, hugging = 0;
        const auto& forms = Application->Forms();
        for (std::size_t i = 0; i < forms.size(); ++i) {
            for (const ControlDesc& row : forms[i]->Layout()) {
                if (row.kind != ControlKind::Label || !row.settings.centred || !row.settings.wordWrap) continue;
                ++(row.settings.hugsText ? hugging : titles);
                QTest::newRow(qPrintable(forms[i]->windowTitle() + ": " + row.name))
                    << int(i) << QString(row.name) << !row.settings.hugsText;
            }
        }
        // The titles of the heat-quantity, temperature, specific-heat,
        // triangle and about windows; the twelve definitions and the problem.
        QCOMPARE(titles, 6);
        QCOMPARE(hugging, 13);
    }
    void everyCentredWrappedLineStandsCentredInItsBox() {
        QFETCH(int, window);
        QFETCH(QString, name);
        QFETCH(bool, keepsWidth);
        TForm* form = Application->Forms().at(std::size_t(window));
        // Laid out as its first showing lays it out.
        form->PrepareForShowing();
        auto* label = form->findChild<TLabel*>(name);
        QVERIFY(label);
        const Box stored = StoredBox(form, name);
        const QImage drawn = Drawn(label);
        const QColor fill = label->ResolvedFill();
        // The centre of the box the lines stand in, in the parent's coordinates.
        const double centre = keepsWidth ? stored.left + stored.width / 2.0 : label->x() + label->width() / 2.0;
        int widest = 0;
        const QStringList lines = label->Lines();
        QVERIFY(!lines.isEmpty());
        for (int i = 0; i < lines.size(); ++i) {
            const QRect band(0, i * label->LineHeight(), drawn.width(), label->LineHeight());
            const QRect ink = window_probe::InkBox(drawn, fill, band);
            QVERIFY2(!ink.isEmpty(), qPrintable(QString("line %1 shows no ink").arg(i + 1)));
            widest = std::max(widest, ink.width());
            const double inkCentre = label->x() + ink.left() + ink.width() / 2.0;
            const QString what = QString("line %1 «%2»: ink x %3..%4, centre %5, box centre %6")
                                     .arg(i + 1)
                                     .arg(lines[i].trimmed())
                                     .arg(label->x() + ink.left())
                                     .arg(label->x() + ink.right())
                                     .arg(inkCentre)
                                     .arg(centre);
            QVERIFY2(std::abs(inkCentre - centre) <= 2, qPrintable(what));
        }
        if (keepsWidth) {
            QCOMPARE(label->x(), stored.left);
            QCOMPARE(label->width(), stored.width);
        } else {
            // A box that hugs its text is no wider than its widest line and
            // the side bearings of its glyphs.
            QVERIFY2(label->width() <= widest + 4,
                     qPrintable(QString("box %1 wide, widest line of ink %2").arg(label->width()).arg(widest)));
        }
    }

    // The 89-pixel buttons hold the 85-pixel picture: the picture's edges
    // stand at the button's edges, its face fills the columns between, and the
    // lettering is drawn as it is.
    void theWideCalculateButtonsShowNoGap() {
        const QImage picture = LoadPicture(Picture::Calculate).toImage();
        for (TCalculatorForm* form : {static_cast<TCalculatorForm*>(Form3), static_cast<TCalculatorForm*>(Form7)}) {
            TSpeedButton* button = form->SpeedButton1;
            QCOMPARE(button->size(), QSize(89, 33));
            const QImage drawn = Drawn(button);
            for (int y = 0; y < 33; ++y) {
                QCOMPARE(drawn.pixel(0, y), picture.pixel(0, y));
                QCOMPARE(drawn.pixel(1, y), picture.pixel(1, y));
                QCOMPARE(drawn.pixel(87, y), picture.pixel(83, y));
                QCOMPARE(drawn.pixel(88, y), picture.pixel(84, y));
                for (int x = 2; x < 83; ++x) QCOMPARE(drawn.pixel(x + 2, y), picture.pixel(x, y));
                for (int x = 2; x < 4; ++x) QCOMPARE(drawn.pixel(x, y), picture.pixel(2, y));
            }
        }
    }

    // Each row subscript stands in the gap of its "t  =" name, clear of the
    // name's letters, and lower than them.
    void theRowSubscriptsStandInTheGapsOfTheirNames() {
        for (const QString& name : CalculatorNames()) {
            TCalculatorForm* form = Window(name);
            for (const auto& [row, subscript] : form->RowSubscripts()) {
                const std::vector<QRect> runs = row->BlankRuns(2);
                QCOMPARE(runs.size(), std::size_t(1));
                const QRect gap = runs.front();
                const QString what = QString("%1 %2: gap x %3..%4, subscript x %5..%6")
                                         .arg(name, subscript->objectName())
                                         .arg(gap.left())
                                         .arg(gap.right())
                                         .arg(subscript->x())
                                         .arg(subscript->geometry().right());
                QVERIFY2(subscript->x() >= gap.left() && subscript->geometry().right() <= gap.right(), qPrintable(what));
                const QImage alone = Drawn(row);
                QCOMPARE(InkIn(alone, subscript->geometry().translated(-row->pos()), row->ResolvedFill().rgb()), 0);
                QVERIFY2(subscript->y() > row->y() + row->Ascent() / 2, qPrintable(what));
            }
        }
    }

    // A fraction bar reaches over every label of its denominator.
    void theFractionBarsSpanTheirDenominators_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("numerator");
        QTest::addColumn<QStringList>("denominator");
        const QStringList heat{"Label4", "Label11", "Label5", "Label7", "Label12", "Label6", "Label8", "Label13"};
        QTest::newRow("mass formula") << "Form3" << "Label9" << heat;
        QTest::newRow("initial temperature formula") << "Form5" << "Label9" << QStringList{"Label3", "Label33", "Label4"};
        QTest::newRow("final temperature formula") << "Form6" << "Label9" << QStringList{"Label3", "Label33", "Label4"};
        QTest::newRow("specific heat formula")
            << "Form7" << "Label10"
            << QStringList{"Label3", "Label11", "Label5", "Label7", "Label12", "Label6", "Label8", "Label13"};
        for (const QString& name : CalculatorNames()) {
            const QStringList unit = name == "Form7" ? QStringList{"Label17", "Label33", "Label31"}
                                     : name == "Form4" ? QStringList{"Label10", "Label14", "Label31"}
                                     : name == "Form3" ? QStringList{"Label10", "Label33", "Label31"}
                                                       : QStringList{"Label10", "Label11", "Label31"};
            QTest::newRow(qPrintable(name + " capacity unit")) << name << "Label34" << unit;
        }
    }
    void theFractionBarsSpanTheirDenominators() {
        QFETCH(QString, window);
        QFETCH(QString, numerator);
        QFETCH(QStringList, denominator);
        TCalculatorForm* form = Window(window);
        auto* bar = form->findChild<TLabel*>(numerator);
        QVERIFY(bar);
        // The underline runs along the whole label.
        const QImage drawn = Drawn(bar);
        const QRgb fill = bar->ResolvedFill().rgb();
        int longest = 0;
        for (int y = bar->Ascent(); y < drawn.height(); ++y) {
            int run = 0;
            for (int x = 0; x < drawn.width(); ++x) {
                run = (drawn.pixel(x, y) & 0xFFFFFF) != (fill & 0xFFFFFF) ? run + 1 : 0;
                longest = std::max(longest, run);
            }
        }
        QVERIFY2(longest >= drawn.width() - 2, qPrintable(QString("bar %1 of %2").arg(longest).arg(drawn.width())));
        // It covers the ink of the denominator.
        for (const QString& name : denominator) {
            auto* label = form->findChild<TLabel*>(name);
            QVERIFY2(label, qPrintable(name));
            const QImage alone = Drawn(label);
            const QRgb labelFill = label->ResolvedFill().rgb();
            int inkLeft = alone.width(), inkRight = -1;
            for (int y = 0; y < alone.height(); ++y) {
                for (int x = 0; x < alone.width(); ++x) {
                    if ((alone.pixel(x, y) & 0xFFFFFF) != (labelFill & 0xFFFFFF)) {
                        inkLeft = std::min(inkLeft, x);
                        inkRight = std::max(inkRight, x);
                    }
                }
            }
            QVERIFY2(inkRight >= 0, qPrintable(name));
            // Where the stored boxes themselves reach past the bar, the ink may too.
            const Box stored = StoredBox(form, name), storedBar = StoredBox(form, numerator);
            const int leftOver = std::max(0, storedBar.left - stored.left);
            const int rightOver = std::max(0, stored.left + stored.width - (storedBar.left + storedBar.width));
            const QString what = QString("%1 ink x %2..%3, bar x %4..%5")
                                     .arg(name)
                                     .arg(label->x() + inkLeft)
                                     .arg(label->x() + inkRight)
                                     .arg(bar->x())
                                     .arg(bar->geometry().right());
            QVERIFY2(label->x() + inkLeft >= bar->x() - leftOver &&
                         label->x() + inkRight <= bar->geometry().right() + rightOver,
                     qPrintable(what));
        }
    }
};

KALORIN_SHELL_TEST_MAIN(CalculatorLayout)
#include "calculator_layout_test.moc"
