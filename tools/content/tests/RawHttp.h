#pragma once
// Sends a request exactly as written to a loopback port and reads the whole answer, for
// requests an HTTP client library would tidy up first.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace tessaly::content::test {

struct RawAnswer {
  int status = 0;
  std::string head;
  std::string body;
};

inline int ConnectLoopback(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

inline RawAnswer SendRaw(int port, const std::string& request) {
  RawAnswer answer;
  const int fd = ConnectLoopback(port);
  if (fd < 0) return answer;
  send(fd, request.data(), request.size(), MSG_NOSIGNAL);
  std::string all;
  char buffer[65536];
  for (ssize_t n; (n = recv(fd, buffer, sizeof buffer, 0)) > 0;)
    all.append(buffer, static_cast<std::size_t>(n));
  close(fd);
  const auto split = all.find("\r\n\r\n");
  answer.head = all.substr(0, split);
  if (split != std::string::npos) answer.body = all.substr(split + 4);
  if (all.starts_with("HTTP/1.1 ")) answer.status = std::stoi(all.substr(9, 3));
  return answer;
}

// A GET (or another method) of a target as written, with the connection closed after it.
inline RawAnswer Request(int port, const std::string& target, const std::string& method = "GET") {
  const std::string length = method == "GET" || method == "HEAD" ? "" : "Content-Length: 0\r\n";
  return SendRaw(port, method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + length +
                           "Connection: close\r\n\r\n");
}

inline std::string HeaderValue(const RawAnswer& answer, const std::string& name) {
  const auto at = answer.head.find("\r\n" + name + ": ");
  if (at == std::string::npos) return {};
  const auto from = at + name.size() + 4;
  return answer.head.substr(from, answer.head.find("\r\n", from) - from);
}

}  // namespace tessaly::content::test
