/*
 * Places two required date fields side by side and has each validator compare its date with the
 * last one the other validator saw. Each records its own date before comparing, so a changed date
 * reaches the other field at that field's next check, and the order of validation matters.
 */
#include "app/shared/components/date_time/periodo_widget.h"

#include <QHBoxLayout>

#include "app/shared/components/date_time/date_time_form_field_widget.h"

PeriodoWidget::PeriodoWidget(Handler onSavedInicial, Handler onSavedFinal, QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(15);

    DateTimeFormFieldWidget::Options campoInicial;
    campoInicial.label = QStringLiteral("Inicial");
    campoInicial.key = QStringLiteral("Inicial");
    campoInicial.required = true;
    campoInicial.onSaved = std::move(onSavedInicial);
    campoInicial.validator = [this](const std::optional<QDate>& date) -> QString {
        // An empty date is left to the required rule. Returning here also keeps the date recorded
        // earlier, which the other field goes on comparing with.
        if (!date) return QString();
        ultimaDataInicial_ = date;
        if (ultimaDataFinal_ && *ultimaDataFinal_ < *date) return QStringLiteral("Data inicial maior que data final.");
        return QString();
    };
    inicial_ = new DateTimeFormFieldWidget(std::move(campoInicial), this);

    DateTimeFormFieldWidget::Options campoFinal;
    campoFinal.label = QStringLiteral("Final");
    campoFinal.key = QStringLiteral("Final");
    campoFinal.required = true;
    campoFinal.onSaved = std::move(onSavedFinal);
    campoFinal.validator = [this](const std::optional<QDate>& date) -> QString {
        if (!date) return QString();
        ultimaDataFinal_ = date;
        // A start of 10 May and an end of 1 May fail; equal dates pass.
        if (ultimaDataInicial_ && *date < *ultimaDataInicial_) return QStringLiteral("Data final menor que data inicial.");
        return QString();
    };
    final_ = new DateTimeFormFieldWidget(std::move(campoFinal), this);

    row->addWidget(inicial_, 1);
    row->addWidget(final_, 1);
}
