/*
 * Shows a themed landscape window for dialog tests and reads label texts by key.
 */
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "app/shared/components/theme/app_theme.h"
#include "testing/flow_testing.h"

// The counter's dialogs over a plain window, found by their keys.
class DialogosPdvTelaTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppTheme().apply(*static_cast<QApplication*>(QCoreApplication::instance()));
        ScreenTest::showAt(&janela, ScreenTest::kLandscape);
    }
    void TearDown() override {
        ScreenTest::stopWatching();
        ScreenTest::settle(3000);
    }
    // A missing label gives "(ausente)", so a text comparison fails with a readable value instead
    // of dereferencing a null pointer.
    static QString texto(const QString& chave) {
        auto* l = ScreenTest::find<QLabel>(chave);
        return l ? l->text() : QStringLiteral("(ausente)");
    }
    QWidget janela;
};
