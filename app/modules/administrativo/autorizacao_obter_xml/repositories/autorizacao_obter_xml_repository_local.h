#pragma once

#include <QStringList>

class Batch;

// The CPF/CNPJ authorised to download the XML of the company's NF-e.
class AutorizacaoObterXmlRepositoryLocal {
public:
    static void create(Batch& batch);
    static void createTrigger(Batch& batch);
    // The live authorisations' CPF/CNPJ, as stored, in the table's order.
    virtual QStringList getCpfCnpjs() const;
    virtual ~AutorizacaoObterXmlRepositoryLocal() = default;
};
