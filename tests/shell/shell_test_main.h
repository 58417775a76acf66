// The start of a shell test program: the same start-up as the program's own
// (floating-point environment, application object, faces, the 21 windows),
// then the Qt Test class, then the end.
#pragma once

#include <QtTest>

#include "core/number/working_format.h"
#include "shell/window_set.h"
#include "toolkit/application.h"
#include "toolkit/fonts.h"

#define KALORIN_SHELL_TEST_MAIN(TestClass)                           \
    int main(int argc, char** argv) {                                \
        kalorin::SetFloatingPointEnvironment();                      \
        kalorin::toolkit::Application->Initialize(argv[0]);            \
        kalorin::toolkit::RegisterFonts();                             \
        kalorin::shell::CreateWindowSet();                           \
        int result = 0;                                              \
        {                                                            \
            TestClass test;                                          \
            result = QTest::qExec(&test, argc, argv);                \
        }                                                            \
        kalorin::toolkit::Application->Finish();                       \
        return result;                                               \
    }
