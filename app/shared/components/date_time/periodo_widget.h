#pragma once

#include <QDate>
#include <QWidget>
#include <functional>
#include <optional>

class DateTimeFormFieldWidget;

// A period as two required dates side by side, "Inicial" and "Final", that check each
// other's order when the form validates. Each check sees the other date as it stood at the
// other field's last check, so on a form's first validation only "Final" can object.
class PeriodoWidget : public QWidget {
    Q_OBJECT
public:
    using Handler = std::function<void(const std::optional<QDate>&)>;

    // The handlers receive the dates when the form saves.
    PeriodoWidget(Handler onSavedInicial, Handler onSavedFinal, QWidget* parent = nullptr);

    DateTimeFormFieldWidget* campoInicial() const { return inicial_; }
    DateTimeFormFieldWidget* campoFinal() const { return final_; }

private:
    std::optional<QDate> ultimaDataInicial_;
    std::optional<QDate> ultimaDataFinal_;
    DateTimeFormFieldWidget* inicial_;
    DateTimeFormFieldWidget* final_;
};
