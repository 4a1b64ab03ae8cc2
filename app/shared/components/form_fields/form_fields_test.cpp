#include <gtest/gtest.h>

#include <QApplication>

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QUrlQuery>
#include <QVBoxLayout>

#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/components/form_fields/cep_form_field_widget.h"
#include "app/shared/components/form_fields/checkbox_form_field.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/form_fields/telefone_form_field_widget.h"

TEST(FormFieldRules, PhoneAndPostcodeMessages) {
    struct Case {
        const char* kind;
        QString text;
        bool required;
        QString expected;  // empty: accepted
    };
    const Case cases[] = {
        {"fone", "(11) 9876", false, "Telefone inválido"},
        {"fone", "(11) 987654", false, "Telefone inválido"},
        {"fone", "(11) 98765432", false, ""},
        {"fone", "(11) 987654321", false, ""},
        {"fone", "", false, ""},
        {"fone", "", true, "Campo obrigatório"},
        {"fone", "   ", true, "Campo obrigatório"},
        {"cep", "01310-10", false, "CEP inválido"},
        {"cep", "01310-100", false, ""},
        {"cep", "", false, ""},
        {"cep", "", true, "Campo obrigatório"},
        {"cep", "  ", false, "CEP inválido"},
    };
    for (const Case& c : cases) {
        const QString message = QString::fromLatin1(c.kind) == QLatin1String("fone")
                                    ? TelefoneFormFieldWidget::validateTelefone(c.text, c.required)
                                    : CepFormFieldWidget::validateCep(c.text, c.required);
        EXPECT_EQ(message, c.expected) << c.kind << " '" << c.text.toStdString() << "' required=" << c.required;
    }
}

TEST(FormFieldRules, PhoneButtonsAddresses) {
    const QUrl call = TelefoneFormFieldWidget::callUrl(QStringLiteral("(11) 98765-4321"));
    EXPECT_EQ(call.scheme(), QStringLiteral("tel"));
    EXPECT_EQ(call.path(), QStringLiteral("(11) 98765-4321"));
    const QUrl whatsapp = TelefoneFormFieldWidget::whatsappUrl(QStringLiteral(" (11) 98765-4321 "));
    EXPECT_EQ(whatsapp.path(), QStringLiteral("/send"));
    EXPECT_EQ(QUrlQuery(whatsapp).queryItemValue(QStringLiteral("phone")), QStringLiteral("5511987654321"));
}

using FormFieldsScreenTest = DialogScreenTest;

TEST_F(FormFieldsScreenTest, TypedPostcodeIsMaskedAndRequiredLabelIsMarked) {
    std::vector<QString> changes;
    QString saved;
    auto* cep = new CepFormFieldWidget(true, true, [&](const QString& text) { saved = text; },
                                       [&](const QString& text) { changes.push_back(text); }, page());
    cep->show();
    EXPECT_EQ(cep->labelText(), QStringLiteral("* CEP"));
    ScreenTest::type(cep->lineEdit(), QStringLiteral("01310a100"));
    EXPECT_EQ(cep->text(), QStringLiteral("01310-100"));
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back(), QStringLiteral("01310-100"));
    EXPECT_TRUE(cep->validate());
    cep->save();
    EXPECT_EQ(saved, QStringLiteral("01310-100"));
}

TEST_F(FormFieldsScreenTest, FormValidatesEveryFieldAndThenRevalidatesOnEachEdit) {
    auto* form = new FormWidget(page());
    auto* column = new QVBoxLayout(form);
    QString savedPhone;
    bool savedCheck = false;
    auto* fone = new TelefoneFormFieldWidget({.required = true, .onSaved = [&](const QString& t) { savedPhone = t; }});
    auto* cep = new CepFormFieldWidget(false, true, {}, {});
    auto* check = new CheckboxFormField(QStringLiteral("Cliente ativo"), false, true, [&](bool v) { savedCheck = v; });
    column->addWidget(fone);
    column->addWidget(cep);
    column->addWidget(check);
    int formChanges = 0;
    QObject::connect(form, &FormWidget::changed, [&] { ++formChanges; });
    form->resize(500, 300);
    form->show();
    ASSERT_EQ(form->fields().size(), 3);

    EXPECT_FALSE(form->validate());
    EXPECT_EQ(fone->shownError(), QStringLiteral("Campo obrigatório"));
    EXPECT_EQ(cep->shownError(), QString());
    form->setAutovalidate(true);
    ScreenTest::type(fone->lineEdit(), QStringLiteral("119"));
    EXPECT_EQ(fone->shownError(), QStringLiteral("Telefone inválido"));
    ScreenTest::type(fone->lineEdit(), QStringLiteral("87654321"));
    EXPECT_EQ(fone->shownError(), QString());
    EXPECT_GT(formChanges, 0);
    ScreenTest::click(check);
    EXPECT_TRUE(check->value());
    ASSERT_TRUE(form->validate());
    form->save();
    EXPECT_EQ(savedPhone, fone->text());
    EXPECT_TRUE(savedCheck);
}

TEST_F(FormFieldsScreenTest, CheckboxRowTapsFlipOnlyWhenEnabled) {
    std::vector<bool> reported;
    auto* enabled = new CheckboxFormField(QStringLiteral("Imprimir comprovante"), false, true, {},
                                          [&](bool v) { reported.push_back(v); }, page());
    auto* disabled = new CheckboxFormField(QStringLiteral("Bloqueado"), false, false, {},
                                           [&](bool v) { reported.push_back(v); }, page());
    enabled->setGeometry(0, 0, 300, 40);
    disabled->setGeometry(0, 50, 300, 40);
    enabled->show();
    disabled->show();
    QTest::mouseClick(enabled, Qt::LeftButton, {}, QPoint(200, 20));
    EXPECT_TRUE(enabled->value());
    ASSERT_EQ(reported, std::vector<bool>{true});
    ScreenTest::click(enabled->findChild<QCheckBox*>(QStringLiteral("Checkbox")));
    EXPECT_FALSE(enabled->value());
    QTest::mouseClick(disabled, Qt::LeftButton, {}, QPoint(200, 20));
    QTest::mouseClick(disabled->findChild<QCheckBox*>(QStringLiteral("Checkbox")), Qt::LeftButton);
    EXPECT_FALSE(disabled->value());
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));
}

TEST_F(FormFieldsScreenTest, PhoneButtonsOpenTheirAddressesOrSayWhyNot) {
    std::vector<QUrl> opened;
    bool canOpen = true;
    auto previous = TelefoneFormFieldWidget::urlOpener();
    TelefoneFormFieldWidget::urlOpener() = [&](const QUrl& url) {
        opened.push_back(url);
        return canOpen;
    };
    auto* fone = new TelefoneFormFieldWidget({.initialText = QStringLiteral("11987654321"),
                                              .showCallButton = true,
                                              .showWhatsappButton = true},
                                             page());
    fone->resize(400, 80);
    fone->show();
    EXPECT_EQ(fone->text(), QStringLiteral("(11) 987654321"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn telefone")));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].path(), QStringLiteral("(11) 987654321"));

    canOpen = false;
    QString message;
    ScreenTest::whenShown(QStringLiteral("dialog error"), [&](QWidget*) {
        message = ScreenTest::find<QLabel>(QStringLiteral("DialogMessage"))->text();
        ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
    });
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn whatsapp")));
    EXPECT_TRUE(ScreenTest::waitFor([&] { return !message.isEmpty(); }));
    EXPECT_EQ(message, QStringLiteral("Não foi possível abrir o Whatsapp"));
    TelefoneFormFieldWidget::urlOpener() = previous;
}
