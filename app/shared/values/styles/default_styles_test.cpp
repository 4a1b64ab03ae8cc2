#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "app/shared/values/styles/default_styles.h"

namespace {

TEST(DefaultStylesTest, RequiredLabelIsMarkedAndTheLineLimitsHold) {
    const InputDecoration plain = DefaultStyles::inputDecoration(QStringLiteral("Nome"));
    EXPECT_EQ(plain.labelText, QStringLiteral("Nome"));
    EXPECT_TRUE(plain.enabled);
    EXPECT_FALSE(plain.isDense);
    EXPECT_EQ(plain.helperMaxLines, 5);
    EXPECT_EQ(plain.errorMaxLines, 2);
    EXPECT_TRUE(plain.keepHintSpace);

    const InputDecoration required = DefaultStyles::inputDecoration(
        QStringLiteral("CPF/CNPJ"), {.required = true, .helperText = QStringLiteral("Somente números"),
                                     .enabled = false, .suffix = QStringLiteral("kg")});
    EXPECT_EQ(required.labelText, QStringLiteral("* CPF/CNPJ"));
    EXPECT_EQ(required.helperText, QStringLiteral("Somente números"));
    EXPECT_FALSE(required.enabled);
    EXPECT_EQ(required.suffix, QStringLiteral("kg"));
}

TEST(DefaultStylesTest, FlatButtonAndDisabledTextFollowThePalette) {
    QWidget context;
    QPalette palette = context.palette();
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(0x12, 0x34, 0x56));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x9e, 0x9e, 0x9e));
    context.setPalette(palette);

    QPushButton button(QStringLiteral("SALVAR"));
    EXPECT_EQ(DefaultStyles::of(&context).flatButtonStyle(&button), &button);
    EXPECT_GE(button.minimumWidth(), 64);
    EXPECT_EQ(button.minimumHeight(), 36);
    EXPECT_EQ(button.maximumHeight(), 36);
    EXPECT_TRUE(button.styleSheet().contains(QStringLiteral("#123456")));

    EXPECT_TRUE(DefaultStyles::of(&context).textStyleDisabledColor().contains(
        QStringLiteral("#ff9e9e9e")));
}

TEST(DefaultStylesTest, ToastShowsTheTextOnDarkGrey) {
    QWidget* notice = DefaultStyles::toast(QStringLiteral("E-mail enviado"));
    ASSERT_NE(notice, nullptr);
    auto* label = qobject_cast<QLabel*>(notice);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("E-mail enviado"));
    EXPECT_TRUE(label->styleSheet().contains(QStringLiteral("rgba(66, 66, 66, 255)")));
    delete notice;
}

}  // namespace
