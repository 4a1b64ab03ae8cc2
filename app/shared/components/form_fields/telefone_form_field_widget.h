#pragma once

#include "app/shared/components/form_fields/text_form_field_widget.h"

// The phone field "Telefone" (key "Telefone"), masked "(##) #########": 1 to 9 digits are
// "Telefone inválido". Optional buttons call the number ("Btn telefone") or open a WhatsApp
// conversation with it ("Btn whatsapp").
class TelefoneFormFieldWidget : public TextFormFieldWidget {
    Q_OBJECT
public:
    struct Options {
        QString initialText{};
        bool required = false;
        bool showCallButton = false;
        bool showWhatsappButton = false;
        std::function<void(const QString&)> onSaved{};
        std::function<void(const QString&)> onChanged{};
    };
    explicit TelefoneFormFieldWidget(Options options, QWidget* parent = nullptr);

    // The addresses the buttons open: "tel:" with the text as typed; the WhatsApp
    // send-message page with "55" and the digits.
    static QUrl callUrl(const QString& text);
    static QUrl whatsappUrl(const QString& text);
    static QString validateTelefone(const QString& text, bool required);

    // Opens an address; replaceable so tests need no telephone or browser.
    static std::function<bool(const QUrl&)>& urlOpener();
};
