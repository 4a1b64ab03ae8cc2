#pragma once

#include <QString>
#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;
class NumericKeyboardWidget;

// The kiosk's CPF/CNPJ field over its on-screen keypad, for a customer without a keyboard at
// hand (a physical one works too). The field shows the masked document and takes no touch:
// text arrives only from the keys. A CNPJ's first 12 characters may be letters, its last 2
// are digits; a key that does not fit where it would land is ignored as a whole.
class InputCpfCnpjComTeclado : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTamanhoCpf = 11;
    static constexpr int kTamanhoCnpj = 14;
    static constexpr int kLetrasAte = 12;

    explicit InputCpfCnpjComTeclado(QWidget* parent = nullptr);

    // The masked text, and the text without mask characters.
    QString texto() const;
    QString documento() const;
    void setErro(const QString& erro);
    QLineEdit* campo() const { return campo_; }

    // The document without mask characters after `tecla` (one or two characters, none for an
    // erase) reaches `documento`.
    static QString aplicarTecla(const QString& documento, const std::optional<QString>& tecla);
    // Letters are taken while the document has fewer than 12 characters.
    static bool aceitaLetra(const QString& documento) { return documento.size() < kLetrasAte; }
    // The document as the CPF/CNPJ mask shows it.
    static QString mascarar(const QString& documento);

signals:
    void alterado();

private:
    void tecla(const std::optional<QString>& tecla);

    QLineEdit* campo_;
    QLabel* erro_;
    NumericKeyboardWidget* teclado_;
};
