// The start of a shell test program: the same start-up as the program's own
// (floating-point environment, application object, faces, the 21 windows),
// then the Qt Test class, then the end.
#pragma once

#include <QtTest>

#include "core/working_format.h"
#include "shell/application.h"
#include "shell/fonts.h"
#include "shell/window_set.h"

#define KALORIN_SHELL_TEST_MAIN(TestClass)                           \
    int main(int argc, char** argv) {                                \
        kalorin::SetFloatingPointEnvironment();                      \
        kalorin::shell::Application->Initialize(argv[0]);            \
        kalorin::shell::RegisterFonts();                             \
        kalorin::shell::CreateWindowSet();                           \
        int result = 0;                                              \
        {                                                            \
            TestClass test;                                          \
            result = QTest::qExec(&test, argc, argv);                \
        }                                                            \
        kalorin::shell::Application->Finish();                       \
        return result;                                               \
    }
