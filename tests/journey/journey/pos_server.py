"""The demo POS server for the journeys: started on free loopback ports, read and driven through
its control interface, and stopped and started again on the same ports (a POS restart). Its state
lives in a file beside its log, so a restarted server holds the orders of the one before, as a
real POS does."""
import json
import os
import re
import signal
import subprocess
import threading
import urllib.request

from .waiting import wait_until

READY_LINE = re.compile(r"hub http://[^:]+:(\d+)\S* control http://127\.0\.0\.1:(\d+)/admin")


class PosServer:
    def __init__(self, binary, log_path):
        self.binary = binary
        self.log_path = log_path
        self.state_path = os.path.join(os.path.dirname(log_path), "pos-state.json")
        self.process = None
        self.hub_port = 0
        self.admin_port = 0

    @property
    def address(self):
        """The server address as a client stores it (host:port)."""
        return f"127.0.0.1:{self.hub_port}"

    def start(self):
        """Starts on free ports the first time, and on the same ports after a stop."""
        log = open(self.log_path, "a")
        self.process = subprocess.Popen(
            [self.binary, "--port", str(self.hub_port), "--admin-port", str(self.admin_port), "--quiet",
             "--state", self.state_path],
            stdout=subprocess.PIPE, stderr=log, text=True, start_new_session=True)
        ready = threading.Event()
        threading.Thread(target=self._copy_output, args=(log, ready), daemon=True).start()
        wait_until(ready.is_set, 15, "the demo POS server to listen")
        return self

    def _copy_output(self, log, ready):
        # Reads every line so the server never blocks on a full pipe; the first line names the ports.
        for line in self.process.stdout:
            log.write(line)
            log.flush()
            match = READY_LINE.search(line)
            if match and not ready.is_set():
                self.hub_port, self.admin_port = int(match.group(1)), int(match.group(2))
                ready.set()

    def stop(self):
        if self.process and self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGTERM)
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, signal.SIGKILL)
                self.process.wait()
        self.process = None

    def kill(self):
        """Ends the server at once (SIGKILL): what it had not written to its state file is lost."""
        os.killpg(self.process.pid, signal.SIGKILL)
        self.process.wait()
        self.process = None

    def _request(self, path, body=None):
        data = None if body is None else json.dumps(body).encode()
        request = urllib.request.Request(f"http://127.0.0.1:{self.admin_port}/admin{path}", data=data,
                                         headers={"content-type": "application/json"})
        with urllib.request.urlopen(request, timeout=5) as reply:
            return json.loads(reply.read())

    def state(self):
        return self._request("/state")

    def control(self, path, body):
        return self._request(path, body)

    def connection_count(self):
        return len(self.state()["connections"])

    def held_state(self):
        """What a POS keeps across a restart: the open orders and each table's status."""
        state = self.state()
        return {"orders": state["orders"], "tables": {t["tableMasterId"]: t.get("status") for t in state["tables"]}}

    def table(self, table_id):
        return next(t for t in self.state()["tables"] if t["tableMasterId"] == table_id)

    def orders_of_table(self, table_id):
        """The open order headers of a table, each with its entries under "entries"."""
        orders = self.state()["orders"]
        headers = [h for h in orders["headers"] if h.get("tableId") == table_id and h.get("orderStatus") == 0]
        for header in headers:
            header["entries"] = [e for e in orders["entries"] if e.get("orderId") == header["orderId"]]
        return headers
