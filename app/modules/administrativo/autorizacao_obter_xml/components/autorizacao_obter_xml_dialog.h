#pragma once

#include <QCoroTask>

#include <memory>

#include "app/modules/administrativo/autorizacao_obter_xml/stores/autorizacao_obter_xml_store.h"

class QWidget;

// "CPF/CNPJ autorizado": edits one authorised CPF/CNPJ with the document's mask. Confirming
// validates the text (required, valid CPF or CNPJ) and refuses one already listed under
// another id; a refusal keeps the dialog open with what was typed.
class AutorizacaoObterXmlDialog {
public:
    // `store` is edited (a new one when null); `listadas` are the entries already on the list.
    // Gives the confirmed store, or null when the dialog was closed without confirming.
    static QCoro::Task<std::shared_ptr<AutorizacaoObterXmlStore>> show(
        QWidget* context, std::shared_ptr<AutorizacaoObterXmlStore> store,
        QList<std::shared_ptr<AutorizacaoObterXmlStore>> listadas);
    // Throws "Já foi adicionado esse CPF." or "…CNPJ." when another live entry has the same text.
    static void verificarDuplicado(const AutorizacaoObterXmlStore& store,
                                   const QList<std::shared_ptr<AutorizacaoObterXmlStore>>& listadas);
};
