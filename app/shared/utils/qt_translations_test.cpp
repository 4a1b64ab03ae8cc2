/*
 * Installs the Portuguese catalogue on the running application and checks Qt's own texts inside
 * real widgets: the context menu of a line edit, then the labels and Cancel button of a file
 * dialog. The widgets are built after install() has succeeded, so their texts come from the
 * catalogue from the start.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTranslator>
#include <memory>

#include "app/shared/utils/qt_translations.h"

namespace {

// Reduces each entry to its bare words: "&Copiar\tCtrl+C" becomes "Copiar", without mnemonic mark
// or shortcut.
QStringList actionTexts(QMenu& menu) {
    QStringList texts;
    for (QAction* action : menu.actions())
        if (!action->isSeparator()) texts << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    return texts;
}

// Qt's own texts are Portuguese once the catalogue is installed; the other tests of this
// program keep Qt's English, so the catalogue goes when the test ends.
class QtTranslationsTest : public ::testing::Test {
protected:
    // Destroying a translator also uninstalls it. The application is its parent, which is why a
    // search of direct children finds it.
    void TearDown() override { qDeleteAll(qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)); }
};

TEST_F(QtTranslationsTest, TextFieldMenusAndFilePickersSpeakPortuguese) {
    ASSERT_TRUE(QtTranslations::install(*qApp));

    QLineEdit field(QStringLiteral("texto"));
    std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    const QStringList texts = actionTexts(*menu);
    for (const char* expected : {"Desfazer", "Refazer", "Recortar", "Copiar", "Colar", "Selecionar tudo"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected << " in " << texts.join(", ").toStdString();

    QFileDialog picker(nullptr, QStringLiteral("Selecione o arquivo"));
    // A native dialog is drawn by the platform and offers no Qt labels or button box to the
    // searches below.
    picker.setOption(QFileDialog::DontUseNativeDialog);
    picker.setAcceptMode(QFileDialog::AcceptOpen);
    QStringList labels;
    for (QLabel* label : picker.findChildren<QLabel*>()) labels << label->text().remove(QLatin1Char('&'));
    EXPECT_TRUE(labels.contains(QStringLiteral("Procurar em:"))) << labels.join(", ").toStdString();
    EXPECT_TRUE(labels.contains(QStringLiteral("Nome do arquivo:"))) << labels.join(", ").toStdString();
    auto* buttons = picker.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Cancelar"));
}

}  // namespace
