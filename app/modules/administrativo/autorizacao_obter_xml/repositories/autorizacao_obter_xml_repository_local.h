#pragma once

#include <QStringList>

#include "app/modules/administrativo/autorizacao_obter_xml/dtos/autorizacao_obter_xml_dto.h"
#include "app/shared/repositories/single_table_repository_local.h"

// The CPF/CNPJ authorised to download the XML of the company's NF-e; among live rows each
// text (trimmed) occurs once, which the table's triggers keep.
class AutorizacaoObterXmlRepositoryLocal : public SingleTableRepositoryLocal<AutorizacaoObterXmlDto> {
public:
    QString getTableName() const override { return QStringLiteral("autorizacao_obter_xml"); }
    void create(Batch& batch) const override;
    void createTrigger(Batch& batch) const override;
    AutorizacaoObterXmlDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const AutorizacaoObterXmlDto& record) const override;

    // The live authorisations' CPF/CNPJ, as stored, in the table's order.
    virtual QStringList getCpfCnpjs() const;
};
