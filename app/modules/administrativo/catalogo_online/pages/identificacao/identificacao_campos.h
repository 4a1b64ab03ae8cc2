#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "app/shared/time/app_timer.h"
#include "pkg_utils/masked/text_input_formatter.h"

class QLabel;
class TextFormFieldWidget;

// Every letter typed or pasted becomes lower case.
class MinusculasInputFormatter : public TextInputFormatter {
public:
    TextEditingValue formatEditUpdate(const TextEditingValue&, const TextEditingValue& novo) override {
        TextEditingValue v = novo;
        v.text = novo.text.toLower();
        return v;
    }
};

// "Subdomínio" (required, lower case) over the address it gives and its state: "Campo
// obrigatório" at once when emptied; otherwise, 1 second after the last change, the
// validation's message in red, or "Disponível" in green.
class SubdominioTextField : public QWidget {
    Q_OBJECT
public:
    static constexpr int kEsperaMs = 1000;
    // The text in, the message out (none when it can be used). May block: it runs on a worker.
    using Validacao = std::function<std::optional<QString>(const QString&)>;

    SubdominioTextField(const QString& inicial, Validacao validacao, bool catalogo,
                        std::function<void(const QString&)> aoSalvar, std::function<void(const QString&)> aoMudar,
                        QWidget* parent = nullptr);

    TextFormFieldWidget* campo() const { return campo_; }
    const QString& mensagem() const { return mensagem_; }

private:
    void mudou(const QString& texto);
    void mostrar();

    Validacao validacao_;
    bool catalogo_;
    std::function<void(const QString&)> aoMudar_;
    TextFormFieldWidget* campo_;
    QLabel* estado_;
    QString mensagem_;
    AppTimer espera_;
    // The answers of checks a later change overtook are dropped.
    int checagem_ = 0;
};

// A lower-case address field of a social network with its hint under it.
class LinkRedesSociaisTextField : public QWidget {
    Q_OBJECT
public:
    LinkRedesSociaisTextField(const QString& inicial, const QString& rotulo, const QString& dica,
                              std::function<void(const QString&)> aoSalvar, std::function<void(const QString&)> aoMudar,
                              QWidget* parent = nullptr);

    TextFormFieldWidget* campo() const { return campo_; }

    // A blank text is valid; otherwise an http(s) address whose host has a dot.
    static QString validarUrl(const QString& texto);

private:
    TextFormFieldWidget* campo_;
};
