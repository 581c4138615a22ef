#pragma once

#include <QString>

// The registrable domain of a host name: the public suffix the host ends in plus the one label
// before it, by the public suffix list ("www.bbc.co.uk" -> "bbc.co.uk", "a.b.example.com" ->
// "example.com"). Cookies are kept per registrable domain, so two hosts share them exactly when
// they belong to the same site: "evil-example.com" and "example.com.evil.test" never get
// "example.com"'s.
namespace registrable_domain {

// The host's registrable domain in lower-case ASCII (punycode for international names); "" for
// an IP address, a host that is itself a public suffix ("co.uk", "localhost"), a name with
// characters no host name has, or when the list cannot be read.
QString of(const QString &host);
// The registrable domain of a web address's host ("" as above, and for other schemes).
QString ofUrl(const QString &url);

// The list in use: /usr/share/publicsuffix/public_suffix_list.dat (Debian's publicsuffix)
// unless set otherwise (tests). Read once, at the first question.
void setListFile(const QString &path);

} // namespace registrable_domain
