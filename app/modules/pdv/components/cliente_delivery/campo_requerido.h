#pragma once

// The fields an opener of the customer pane requires of the customer.
enum class CampoRequerido { cpfCnpj, endereco, telefone };
