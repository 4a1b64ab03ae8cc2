#pragma once

class QWidget;

// The driver-app settings' help cards.
namespace RovixAjudaDialogs {

// "Rovix": what the app offers.
void rovix(QWidget* context);
// "Acompanhamento da entrega": what the customer's live-location link needs.
void chaveApi(QWidget* context);

}  // namespace RovixAjudaDialogs
