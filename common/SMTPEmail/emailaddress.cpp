/*
 * Keeps the address and name exactly as given, without checking either.
 */
#include "emailaddress.h"

EmailAddress::EmailAddress(const QString& address, const QString& name, QObject* parent)
    : QObject(parent), m_address(address), m_name(name)
{
}

EmailAddress::~EmailAddress() = default;
