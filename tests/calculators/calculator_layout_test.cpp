#include "calculator_fixture.h"
#include "shell_test_main.h"
class CalculatorLayout : public QObject { Q_OBJECT };
KALORIN_SHELL_TEST_MAIN(CalculatorLayout)
#include "calculator_layout_test.moc"
