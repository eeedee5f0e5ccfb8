#include "update/WebAddress.h"

#include <gtest/gtest.h>

namespace kestrune {

namespace {

std::string host(std::string_view text) {
    const auto address = WebAddress::parse(text);
    return address ? address->host : "none";
}

std::string fileName(std::string_view text) {
    return WebAddress::parse(text).value().fileName;
}

}  // namespace

TEST(WebAddress, anHttpsAddressHasAHostAndAFileName) {
    EXPECT_EQ(WebAddress::parse("https://example.com/a/Kestrune-2.2.AppImage"),
              (WebAddress{"example.com", "Kestrune-2.2.AppImage"}));
    EXPECT_EQ(host("HTTPS://Example.COM"), "Example.COM");
    EXPECT_EQ(host("https://example.com:8443/a"), "example.com");
    EXPECT_EQ(host("https://192.0.2.7/a"), "192.0.2.7");
    EXPECT_EQ(host("https://[2001:db8::1]:443/a"), "[2001:db8::1]");
    EXPECT_EQ(host("https://xn--bcher-kva.example/%C3%BC?x=[1]#y"), "xn--bcher-kva.example");
}

TEST(WebAddress, onlyHttpsIsAnAddress) {
    for (const std::string_view text :
         {"", "http://example.com/a", "ftp://example.com/a", "file:///etc/passwd", "//example.com/a", "/a",
          "example.com/a", "https:/example.com/a", "https:example.com", "javascript:https://example.com",
          "httpss://example.com"}) {
        EXPECT_EQ(host(text), "none") << text;
    }
}

TEST(WebAddress, anAddressNeedsAHost) {
    for (const std::string_view text :
         {"https://", "https:///a", "https://?a", "https://#a", "https://:443/a", "https://./", "https://-/",
          "https://.example.com/", "https://a..b/", "https://[]/", "https://[1234]/", "https://[::1/", "https://::1/",
          "https://[::g]/", "https://[::1]x/", "https://a%2Fb/", "https://a_b/", "https://a,b/"}) {
        EXPECT_EQ(host(text), "none") << text;
    }
}

TEST(WebAddress, anAddressWithUserInformationIsNone) {
    for (const std::string_view text :
         {"https://anna@example.com/a", "https://anna:secret@example.com/a", "https://@example.com/a",
          "https://example.com:80@evil.example/a", "https://anna@[::1]/a"}) {
        EXPECT_EQ(host(text), "none") << text;
    }
    EXPECT_EQ(host("https://example.com/a@b"), "example.com");
}

TEST(WebAddress, aPortIsANumberFromOneTo65535) {
    EXPECT_EQ(host("https://example.com:1/"), "example.com");
    EXPECT_EQ(host("https://example.com:65535/"), "example.com");
    for (const std::string_view text : {"https://example.com:/", "https://example.com:0/", "https://example.com:65536/",
                                        "https://example.com:-1/", "https://example.com:8x/", "https://a:1:2/"}) {
        EXPECT_EQ(host(text), "none") << text;
    }
}

TEST(WebAddress, foreignCharactersMakeItNone) {
    for (const std::string_view text :
         {"https://example.com/a b", " https://example.com/", "https://example.com/\n",
          "https://example.com/a\r\nHost: b", "https://example.com\t/", "https://example.com/\x7F",
          "https://example.com/ü", "https://exämple.com/", "https://example.com\\a", "https://example.com/\"",
          "https://example.com/<b>", "https://example.com/\u202E"}) {
        EXPECT_EQ(host(text), "none") << text;
    }
    EXPECT_EQ(WebAddress::parse(std::string_view("https://example.com/\0", 21)), std::nullopt);
}

TEST(WebAddress, anAddressHasAtMost2048Bytes) {
    const std::string start = "https://example.com/";
    EXPECT_EQ(host(start + std::string(2048 - start.size(), 'a')), "example.com");
    EXPECT_EQ(host(start + std::string(2049 - start.size(), 'a')), "none");
}

TEST(WebAddress, theFileNameStandsInThePathAlone) {
    EXPECT_EQ(fileName("https://example.com"), "");
    EXPECT_EQ(fileName("https://example.com/"), "");
    EXPECT_EQ(fileName("https://example.com/a/"), "");
    EXPECT_EQ(fileName("https://example.com/a.zip?name=/b.deb"), "a.zip");
    EXPECT_EQ(fileName("https://example.com/a.zip#/b.deb"), "a.zip");
    EXPECT_EQ(fileName("https://example.com?/b.deb"), "");
    EXPECT_EQ(fileName("https://kestrune.deb"), "");
}

}  // namespace kestrune
