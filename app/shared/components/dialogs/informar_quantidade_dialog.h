#pragma once

#include <QCoroTask>

#include <QString>
#include <functional>
#include <optional>

#include "app/shared/components/dialogs/dialog_action.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/shortcuts/shortcut_button.h"

class NumericKeyboardWidget;
class QLabel;

struct InformarQuantidadeOptions {
    // Shown above the quantity (the dialog takes it).
    QWidget* child = nullptr;
    // Upper-cased; "CONFIRMAR" when null.
    QString confirmText{};
    // Told every new quantity while the dialog is open.
    std::function<void(double)> onChanged{};
    // Throws to refuse the quantity being confirmed.
    std::function<void(double)> onValidate{};
};

// Asks for a quantity on a cash-register keypad: digits enter from the right (with two
// decimals, 1 2 5 0 gives 12,50), plus and minus step whole units, Enter confirms. Quantities
// above 999 are confirmed a second time. Only "CANCELAR" or a confirmation closes it.
class InformarQuantidadeDialog : public DialogRoute {
    Q_OBJECT
public:
    // The second confirmation of a large quantity: the confirmed value, none when dropped.
    using ConfirmarQuantidade = std::function<QCoro::Task<std::optional<double>>(
        QWidget* context, int casasDecimais, double quantidade)>;

    // The confirmed quantity, none after "CANCELAR".
    static QCoro::Task<std::optional<double>> show(QWidget* context, int casasDecimaisUnidade,
                                                   double quantidadeInicial, double quantidadeMinima,
                                                   InformarQuantidadeOptions options = {});

    // The sales counter installs its own quantity confirmation; until then a plain one asks.
    static void setConfirmarQuantidade(ConfirmarQuantidade confirmar);

    InformarQuantidadeDialog(QWidget* context, int casasDecimaisUnidade, double quantidadeInicial,
                             double quantidadeMinima, InformarQuantidadeOptions options);

    double quantidade() const { return quantidade_; }
    const QString& digitos() const { return digitos_; }

    // A key of the keypad: a digit text ("0" to "9" or "00"), or none for erase.
    void setQuantidade(const std::optional<QString>& key);
    // Plus (true) or minus (false) one whole unit.
    void updateQuantidade(bool up);
    // Validates and, for a large quantity, asks again; closes with the quantity confirmed.
    QCoro::Task<> save();

    // Plus, minus and Enter ignore presses for this long after one.
    static constexpr int kDebounceMs = ShortcutButton::kDebounceMs;

private:
    void setValor(double quantidade);
    void refresh();
    ShortcutButton* stepper(const QString& text, const QString& key, const QPixmap& icon,
                            QList<ShortcutActivator> activators, bool up);
    bool canStep(bool up) const;
    bool canConfirm() const;

    int casasDecimais_;
    double minima_;
    InformarQuantidadeOptions options_;
    QString digitos_;
    double quantidade_;
    bool errorShown_ = false;
    QLabel* valor_;
    NumericKeyboardWidget* keyboard_;
    ShortcutButton* remove_;
    ShortcutButton* add_;
    DialogAction confirm_;
    // Enter confirms while no button of the dialog holds the focus.
    ShortcutButton* enter_;
};
