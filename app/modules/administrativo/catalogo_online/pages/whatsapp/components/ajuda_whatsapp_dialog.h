#pragma once

class QWidget;

// "Módulo de ativação do WhatsApp": what the store's customers receive over WhatsApp.
namespace AjudaWhatsappDialog {

void show(QWidget* context);

}  // namespace AjudaWhatsappDialog
