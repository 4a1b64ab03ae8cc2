/*
 * Shows a CPF/CNPJ field that is filled from the on-screen keypad below it. The masked text in the
 * field is the record of what was typed: each key strips the mask, applies the key to the bare
 * document, masks the result again and emits alterado.
 */
#include "app/modules/pdv/submodules/autoatendimento/components/input_cpf_cnpj_com_teclado.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/shared/components/teclado/numeric_keyboard_widget.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/masked/input_masked.h"

InputCpfCnpjComTeclado::InputCpfCnpjComTeclado(QWidget* parent) : QWidget(parent), campo_(new QLineEdit), erro_(new QLabel) {
    setObjectName(QStringLiteral("InputCpfCnpjComTeclado"));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(8);
    campo_->setObjectName(QStringLiteral("TextForm CPF/CNPJ"));
    campo_->setAlignment(Qt::AlignCenter);
    // Read-only, unfocusable and transparent to the mouse: a tap on the field passes to the widget
    // beneath and cannot move the focus here.
    campo_->setReadOnly(true);
    campo_->setFocusPolicy(Qt::NoFocus);
    campo_->setAttribute(Qt::WA_TransparentForMouseEvents);
    campo_->setMinimumHeight(56);
    campo_->setPlaceholderText(QStringLiteral("CPF/CNPJ"));
    QFont fonte = campo_->font();
    fonte.setPixelSize(18);
    campo_->setFont(fonte);
    coluna->addWidget(campo_);
    erro_->setObjectName(QStringLiteral("CPF/CNPJ erro"));
    erro_->setStyleSheet(QStringLiteral("color: #D32F2F;"));
    erro_->hide();
    coluna->addWidget(erro_);
    NumericKeyboardOptions opcoes;
    opcoes.keySize = 18;
    opcoes.showDoubleZero = true;
    opcoes.grabFocus = true;
    opcoes.letters = true;
    opcoes.lettersEnabled = [this] { return aceitaLetra(documento()); };
    teclado_ = new NumericKeyboardWidget([this](const std::optional<QString>& t) { tecla(t); }, opcoes);
    teclado_->setObjectName(QStringLiteral("TecladoCpfCnpj"));
    coluna->addWidget(teclado_);
}

QString InputCpfCnpjComTeclado::texto() const { return campo_->text(); }

QString InputCpfCnpjComTeclado::documento() const { return StringExtension::removerMaskCpfCnpj(campo_->text()); }

void InputCpfCnpjComTeclado::setErro(const QString& erro) {
    erro_->setText(erro);
    erro_->setVisible(!erro.isEmpty());
}

QString InputCpfCnpjComTeclado::aplicarTecla(const QString& documento, const std::optional<QString>& tecla) {
    // No key value means delete. On an empty document left(-1) returns the whole string, which is
    // still empty.
    if (!tecla) return documento.left(documento.size() - 1);
    const qsizetype n = documento.size();
    if (n >= kTamanhoCnpj) return documento;
    for (qsizetype i = 0; i < tecla->size(); ++i) {
        const QChar c = tecla->at(i);
        // Each character is judged by the position it would take: ASCII letters or digits before
        // kLetrasAte, digits only from there on. One that does not fit rejects the whole key.
        const bool cabe = n + i < kLetrasAte ? (c.isDigit() || (c.isLetter() && c.unicode() < 128)) : c.isDigit();
        if (!cabe) return documento;
    }
    // The mask keeps at most 14 characters ("00" on the 13th gives 14).
    return (documento + tecla->toUpper()).left(kTamanhoCnpj);
}

QString InputCpfCnpjComTeclado::mascarar(const QString& documento) {
    const auto formatador = InputMasked::cnpjCpf();
    // Masked from an empty previous value, as if the whole document had just been entered, so the
    // result does not depend on the last edit.
    return formatador->formatEditUpdate(TextEditingValue(), TextEditingValue::atEnd(documento)).text;
}

void InputCpfCnpjComTeclado::tecla(const std::optional<QString>& t) {
    const QString atual = documento();
    const QString novo = aplicarTecla(atual, t);
    // A key that changes nothing keeps the current error and emits nothing. Delete passes even on
    // an empty field, so it still clears the error and emits alterado.
    if (novo == atual && t) return;
    campo_->setText(mascarar(novo));
    setErro(QString());
    emit alterado();
}
