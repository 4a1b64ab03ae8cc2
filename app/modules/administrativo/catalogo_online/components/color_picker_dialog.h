#pragma once

#include <QCoroTask>

#include <QColor>
#include <QString>
#include <optional>

#include "app/shared/components/dialogs/dialog_route.h"

class QComboBox;
class QLineEdit;
class QStackedWidget;
class SeletorHsv;

// Picks one of the catalogue's primary colours: a saturation-and-value area over a hue
// slider, and the colour typed in "HEX" (six digits after "# ") or "RGB" (three fields).
// "CONFIRMAR" answers the colour being picked; "CANCELAR" or any other way out answers none.
class ColorPickerDialog : public DialogRoute {
    Q_OBJECT
public:
    enum class Modo { hex, rgb };

    static QCoro::Task<std::optional<QColor>> show(QWidget* context, QColor inicial, QString titulo);

    ColorPickerDialog(QWidget* context, QColor inicial, const QString& titulo);

    const QColor& cor() const { return cor_; }
    Modo modo() const { return modo_; }
    void setModo(Modo modo);
    // The picker moved (the area or the slider).
    void setCorDoSeletor(const QColor& cor);

    // What the hexadecimal field reads as: empty or not hexadecimal gives white; otherwise
    // "FF" before the text, read as ARGB, so six digits are opaque and fewer leave the alpha 0.
    static QColor corDoHex(const QString& texto);
    // Six upper-case digits of red, green and blue.
    static QString hexDaCor(const QColor& cor);
    // The opaque colour of three fields, each read as a whole number (unreadable: 0) of which
    // only the lowest 8 bits count.
    static QColor corDoRgb(const QString& r, const QString& g, const QString& b);

private:
    // Fills the mode's fields from the colour; typing (textEdited) is what reads them back.
    void preencher();
    void digitouHex();
    void digitouRgb();

    QColor cor_;
    Modo modo_ = Modo::hex;
    SeletorHsv* seletor_;
    QComboBox* modos_;
    QStackedWidget* entradas_;
    QLineEdit* hex_;
    QLineEdit* r_;
    QLineEdit* g_;
    QLineEdit* b_;
};
