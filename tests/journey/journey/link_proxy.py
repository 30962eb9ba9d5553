"""A loopback proxy between one device and the POS server: what a flaky Wi-Fi link does to that
device, played on demand. The device's options point at the proxy; the proxy forwards every
connection to the server's hub port. It runs its own asyncio loop on a thread of its own, so the
journey's steps call it like any other object.

Modes: "pass" forwards; "drop" refuses new connections and closes the ones open (as a link that
went away); "reset" ends every connection with a TCP reset and refuses new ones the same way;
"stall" keeps every connection open but forwards nothing either way (a link that hangs). Every
connection attempt is timed, so a journey can say when a device tried again after a cut."""
import asyncio
import socket
import struct
import threading
import time

MODES = ("pass", "drop", "reset", "stall")


class LinkProxy:
    def __init__(self, name, target_port):
        self.name = name
        self.target_port = target_port
        self.port = 0
        self.mode = "pass"
        self.attempts = []  # monotonic time of every connection the device opened
        self._loop = asyncio.new_event_loop()
        self._links = {}  # (client writer, server writer) of each open connection: when it opened
        self._server = None
        self._thread = threading.Thread(target=self._loop.run_forever, name=f"proxy {name}", daemon=True)

    def start(self):
        self._thread.start()
        self._server = self._call(asyncio.start_server(self._accept, "127.0.0.1", 0))
        self.port = self._server.sockets[0].getsockname()[1]
        return self

    @property
    def address(self):
        return f"127.0.0.1:{self.port}"

    def _call(self, coroutine):
        return asyncio.run_coroutine_threadsafe(coroutine, self._loop).result(timeout=10)

    def set_mode(self, mode):
        """Switches the link; "drop" and "reset" end the connections open now."""
        if mode not in MODES:
            raise ValueError(f"unknown proxy mode {mode!r}")
        self._call(self._set_mode(mode))

    async def _set_mode(self, mode):
        self.mode = mode
        if mode in ("drop", "reset"):
            for link in list(self._links):
                self._end(link, reset=mode == "reset")

    def open_links(self):
        return len(self._links)

    def has_link_older_than(self, moment):
        """True when a connection opened before `moment` is still open (it outlived a stall)."""
        return any(opened < moment for opened in list(self._links.values()))

    def attempts_since(self, moment):
        return [t for t in self.attempts if t >= moment]

    def stop(self):
        if self._server is not None:
            self._call(self._set_mode("drop"))
            self._server.close()
        self._loop.call_soon_threadsafe(self._loop.stop)
        self._thread.join(timeout=5)

    @staticmethod
    def _end(link, reset):
        for writer in link:
            if writer is None:
                continue
            if reset:
                sock = writer.get_extra_info("socket")
                if sock is not None:
                    # Linger on with a zero time: the close sends a reset, not a goodbye.
                    sock.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
                writer.transport.abort()
            else:
                writer.close()

    async def _accept(self, reader, writer):
        self.attempts.append(time.monotonic())
        if self.mode in ("drop", "reset"):
            self._end((writer,), reset=self.mode == "reset")
            return
        try:
            upstream_reader, upstream_writer = await asyncio.open_connection("127.0.0.1", self.target_port)
        except OSError:
            writer.close()  # the POS server is down: the device sees a refused link
            return
        link = (writer, upstream_writer)
        self._links[link] = time.monotonic()
        try:
            await asyncio.gather(self._pump(reader, upstream_writer), self._pump(upstream_reader, writer))
        finally:
            self._links.pop(link, None)
            for end in link:
                end.close()

    async def _pump(self, reader, writer):
        try:
            while True:
                data = await reader.read(65536)
                if not data:
                    break
                # A stalled link holds what it gets; nothing reaches the other side.
                while self.mode == "stall":
                    await asyncio.sleep(0.05)
                if writer.is_closing():
                    break
                writer.write(data)
                await writer.drain()
        except (ConnectionError, OSError):
            pass
        finally:
            if not writer.is_closing():
                writer.close()
